import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { call } from '../core';
import {
  decideProposal,
  getState,
  navigate,
  raiseProposals,
  type Proposal,
  type Route,
} from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { installStorageDouble } from '../storage/testing';
import { App } from './App';
import { narrowQuery } from '../components';

// A window below 900 pixels, as far as the page can tell.
function narrowWindow(): void {
  window.matchMedia = (query: string) =>
    ({
      matches: query === narrowQuery,
      media: query,
      onchange: null,
      addEventListener: () => undefined,
      removeEventListener: () => undefined,
      dispatchEvent: () => false,
    }) as unknown as MediaQueryList;
}

beforeEach(() => {
  narrowWindow();
  installStorageDouble();
  history.replaceState(null, '', '#plans');
  startUp({ today: '2025-03-04' });
  render(<App />);
});

afterEach(() => {
  resetStorageLayer();
  call('dates.setTodayOverride', { date: null });
  delete (window as { matchMedia?: unknown }).matchMedia;
});

const topBar = () => screen.getByRole('banner');

describe('the narrow top bar', () => {
  it.each<[Route, string, Route]>([
    [{ name: 'map' }, 'Back to Home', { name: 'home' }],
    [{ name: 'download' }, 'Back to Settings', { name: 'settings' }],
    [{ name: 'goal', id: 'sg-fund' }, 'Back to Tovrika', { name: 'scorecard', id: 'money' }],
    [{ name: 'review' }, 'Back to Reports', { name: 'trends' }],
  ])('on %j offers %j', (from, label, to) => {
    act(() => {
      navigate(from);
    });
    fireEvent.click(within(topBar()).getByRole('button', { name: label }));
    expect(getState().route).toEqual(to);
  });

  it('shows the product mark on pages with nowhere to go back to', () => {
    act(() => {
      navigate('trends');
    });
    expect(within(topBar()).getByRole('button', { name: 'Tovrika home' })).toBeDefined();
    expect(within(topBar()).queryByRole('button', { name: /^Back to/ })).toBeNull();
    expect(within(topBar()).getByText('Reports')).toBeDefined();
    expect(within(topBar()).getByRole('button', { name: 'Ostrel, 0 waiting' })).toBeDefined();
  });
});

describe('the Ostrel button', () => {
  it('counts only the proposals still waiting, and shows its dot while there are any', () => {
    const proposal = (key: string): Proposal => ({
      id: `p-${key}`,
      kind: 'checkInNudge',
      title: key,
      reason: 'A reason.',
      key,
      state: 'waiting',
      createdAt: Date.now(),
      options: [{ id: 'o1', label: 'Fine', change: { type: 'none' } }],
    });
    act(() => {
      raiseProposals([proposal('a'), proposal('b')]);
      decideProposal('p-a');
    });
    const button = within(topBar()).getByRole('button', { name: 'Ostrel, 1 waiting' });
    expect(button.querySelector('.dot')).not.toBeNull();
    act(() => {
      decideProposal('p-b');
    });
    expect(button.getAttribute('aria-label')).toBe('Ostrel, 0 waiting');
    expect(button.querySelector('.dot')).toBeNull();
    fireEvent.click(button);
    expect(getState().route).toEqual({ name: 'approvals' });
  });
});

describe('the bottom tabs and the More sheet', () => {
  it('opens the sheet, marks More for its pages and closes on a choice', () => {
    const tabs = screen.getByRole('navigation', { name: 'Main' });
    const more = within(tabs).getByRole('button', { name: 'More' });
    expect(within(tabs).getByRole('button', { name: 'Tovrika' }).getAttribute('aria-current')).toBe(
      'page',
    );
    fireEvent.click(more);
    const sheet = screen.getByRole('dialog', { name: 'More' });
    fireEvent.click(within(sheet).getByRole('button', { name: 'Fellowmere' }));
    expect(screen.queryByRole('dialog', { name: 'More' })).toBeNull();
    expect(getState().route).toEqual({ name: 'community' });
    expect(more.getAttribute('aria-current')).toBe('page');
    fireEvent.click(within(tabs).getByRole('button', { name: 'Check in' }));
    expect(getState().checkInFor).toBe('all');
  });
});

describe('a page still to come', () => {
  it.each<[Route, string]>([
    [{ name: 'trends' }, 'Reports'],
    [{ name: 'notes' }, 'Me Notes'],
    [{ name: 'review' }, 'Weekly review'],
  ])('on %j is titled once, in the top bar', (route, title) => {
    act(() => {
      navigate(route);
    });
    const main = screen.getByRole('main');
    expect(within(main).getByText('This screen is not built yet.')).toBeDefined();
    expect(within(main).queryByText(title)).toBeNull();
    expect(within(topBar()).getByText(title)).toBeDefined();
  });
});
