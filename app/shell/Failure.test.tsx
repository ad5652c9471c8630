import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../core';
import { getState, navigate } from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { installStorageDouble } from '../storage/testing';
import { App } from './App';

// A rail that cannot draw on the Reports page takes the frame down with it: the app-wide
// boundary has to hold it.
vi.mock('./Rail', () => ({
  Rail: ({ page }: { page: string }) => {
    if (page === 'trends') throw new Error('the rail tripped');
    return <nav aria-label="Main" />;
  },
}));

beforeEach(() => {
  vi.spyOn(console, 'error').mockImplementation(() => undefined);
  installStorageDouble();
  history.replaceState(null, '', '#plans');
  startUp({ today: '2025-03-04' });
});

afterEach(() => {
  delete window.__TOVRIKA_BRIDGE__;
  resetStorageLayer();
  call('dates.setTodayOverride', { date: null });
  vi.restoreAllMocks();
});

describe('a frame that fails to draw', () => {
  it('is replaced as a whole by the panel, whose way home draws it again', () => {
    render(<App />);
    act(() => {
      navigate('trends');
    });
    const panel = screen.getByRole('alert');
    expect(within(panel).getByRole('heading').textContent).toBe('This screen could not be shown');
    expect(screen.queryByRole('main')).toBeNull();
    fireEvent.click(within(panel).getByRole('button', { name: 'Go to Home' }));
    expect(getState().route).toEqual({ name: 'home' });
    expect(screen.queryByRole('alert')).toBeNull();
    expect(screen.getByRole('main').id).toBe('main');
  });

  it('says when its copy of the plan could not be saved', async () => {
    window.__TOVRIKA_BRIDGE__ = { invoke: () => Promise.reject(new Error('The disk is full.')) };
    render(<App />);
    act(() => {
      navigate('trends');
    });
    const panel = screen.getByRole('alert');
    await act(async () => {
      fireEvent.click(within(panel).getByRole('button', { name: 'Export everything (JSON)' }));
      await new Promise((resolve) => setTimeout(resolve, 0));
    });
    expect(getState().toasts.map((t) => t.text)).toEqual(['No file was saved']);
  });
});
