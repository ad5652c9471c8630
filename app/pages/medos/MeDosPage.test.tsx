import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../core';
import { addMeDo, dismissToast, getState } from '../../plan';
import type { NewMeDo } from '../../plan';
import { emptyPlan, setToday, setWindowWidth, unwrap } from '../home/testing';
import { MeDosPage } from './MeDosPage';
import { lingerMs } from './useMeDosPage';

beforeEach(() => {
  // "Now" on the test's day, so a Me Do ticked in a test is done "today".
  vi.useFakeTimers({
    toFake: ['setTimeout', 'clearTimeout', 'Date'],
    now: new Date('2025-03-06T15:00:00Z'),
  });
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-06');
  setWindowWidth(1280);
  emptyPlan();
  for (const shown of getState().toasts) dismissToast(shown.id);
});

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  setToday(null);
});

function meDo(item: string, priority: number, more: Partial<NewMeDo> = {}): string {
  return unwrap(addMeDo({ item, priority, scorecards: [], ...more })).id;
}

// Four open Me Dos whose order is their priority alone.
function fourMeDos(): void {
  meDo('Call the dentist', 9, { scorecards: ['healthy'] });
  meDo('Send the birthday card', 8, { scorecards: ['people'] });
  meDo('Pay the water bill', 7, { scorecards: ['money'] });
  meDo('Stretch after work', 6, { scorecards: ['healthy'] });
}

const todoPanel = () => screen.getByRole('region', { name: 'To Do for Me' });
const rowTexts = () =>
  within(todoPanel())
    .getAllByRole('checkbox')
    .map(
      (box) =>
        `${box.getAttribute('aria-label') ?? ''}${box.getAttribute('aria-checked') === 'true' ? ' (done)' : ''}`,
    );
const points = () => unwrap(call('scoring.pointsTotal', {}));
const toastTexts = () => getState().toasts.map((shown) => shown.text);

describe('Me Dos page', () => {
  it('keeps a ticked row at its place for a moment, then closes the rows up', () => {
    fourMeDos();
    render(<MeDosPage />);
    const before = points();
    fireEvent.click(screen.getByRole('checkbox', { name: 'Pay the water bill' }));
    expect(rowTexts()).toEqual([
      'Call the dentist',
      'Send the birthday card',
      'Pay the water bill (done)',
      'Stretch after work',
    ]);
    expect(within(todoPanel()).getByText('Done today')).toBeTruthy();
    expect(toastTexts()).toEqual(['Done. 2 points']);
    expect(points()).toBe(before + 2);
    act(() => {
      vi.advanceTimersByTime(lingerMs - 1);
    });
    expect(rowTexts()).toHaveLength(4);
    act(() => {
      vi.advanceTimersByTime(1);
    });
    expect(rowTexts()).toEqual([
      'Call the dentist',
      'Send the birthday card',
      'Stretch after work',
    ]);
    expect(screen.getByRole('button', { name: 'Done 1' })).toBeTruthy();
  });

  it('puts a row un-ticked while it lingers back in its ranked place, without a toast', () => {
    fourMeDos();
    render(<MeDosPage />);
    const before = points();
    fireEvent.click(screen.getByRole('checkbox', { name: 'Send the birthday card' }));
    for (const shown of getState().toasts) dismissToast(shown.id);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Send the birthday card' }));
    expect(toastTexts()).toEqual([]);
    expect(points()).toBe(before);
    act(() => {
      vi.advanceTimersByTime(lingerMs * 2);
    });
    expect(rowTexts()).toEqual([
      'Call the dentist',
      'Send the birthday card',
      'Pay the water bill',
      'Stretch after work',
    ]);
  });

  it('narrows to one scorecard and offers all again when that scorecard has nothing open', () => {
    fourMeDos();
    render(<MeDosPage />);
    const chips = screen.getByRole('group', { name: 'Show one scorecard' });
    const names = within(chips)
      .getAllByRole('button')
      .map((chip) => chip.textContent);
    expect(names).toEqual([
      'All 4',
      'Healthy Me 2',
      'Me and People 1',
      'Money and Me 1',
      'A Better Me',
    ]);
    fireEvent.click(within(chips).getByRole('button', { name: 'Healthy Me 2' }));
    expect(rowTexts()).toEqual(['Call the dentist', 'Stretch after work']);
    // The counts of the choices above ignore the filter.
    expect(screen.getByRole('button', { name: 'To do 4' })).toBeTruthy();
    fireEvent.click(within(chips).getByRole('button', { name: 'A Better Me' }));
    expect(within(todoPanel()).getByText('Nothing to do for A Better Me right now.')).toBeTruthy();
    fireEvent.click(within(todoPanel()).getByRole('button', { name: 'Show all' }));
    expect(rowTexts()).toHaveLength(4);
  });

  it('shows the first Me Do’s invitation and no choices before there is any', () => {
    render(<MeDosPage />);
    expect(screen.getByRole('heading', { name: 'Add your first Me Do' })).toBeTruthy();
    expect(screen.queryByRole('group', { name: 'Show' })).toBeNull();
    expect(screen.queryByRole('group', { name: 'Show one scorecard' })).toBeNull();
    const [headButton, emptyButton] = screen.getAllByRole('button', { name: 'Add a Me Do' });
    expect(headButton).toBeDefined();
    fireEvent.click(emptyButton ?? document.body);
    expect(getState().meDoForm).toEqual({});
  });

  it('chooses the week board from the phone’s one control', () => {
    setWindowWidth(420);
    fourMeDos();
    render(<MeDosPage />);
    const show = screen.getByRole('group', { name: 'Show' });
    expect(
      within(show)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['To do 4', 'Done 0', 'This week']);
    // Compact rows leave the scorecards out.
    expect(within(todoPanel()).queryByText('Healthy')).toBeNull();
    fireEvent.click(within(show).getByRole('button', { name: 'This week' }));
    expect(screen.getByRole('heading', { name: 'Any time' })).toBeTruthy();
    expect(screen.getByRole('heading', { name: /Thursday/ })).toBeTruthy();
  });
});
