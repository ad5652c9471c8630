import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getState } from './store';
import { dismissToast, toast } from './toasts';

describe('toasts', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });
  afterEach(() => {
    vi.runOnlyPendingTimers();
    vi.useRealTimers();
  });

  it('shows each toast for 3,800 ms from its own start', () => {
    const first = toast('Saved');
    vi.advanceTimersByTime(1000);
    const second = toast('Nice work', 'good');
    expect(getState().toasts).toEqual([
      { id: first, text: 'Saved', tone: 'plain' },
      { id: second, text: 'Nice work', tone: 'good' },
    ]);
    vi.advanceTimersByTime(2799);
    expect(getState().toasts.map((t) => t.id)).toEqual([first, second]);
    vi.advanceTimersByTime(1);
    expect(getState().toasts.map((t) => t.id)).toEqual([second]);
    vi.advanceTimersByTime(999);
    expect(getState().toasts.map((t) => t.id)).toEqual([second]);
    vi.advanceTimersByTime(1);
    expect(getState().toasts).toEqual([]);
  });

  it('gives every toast its own id', () => {
    const ids = [toast('a'), toast('b'), toast('c')];
    expect(new Set(ids).size).toBe(3);
    for (const id of ids) expect(id).toMatch(/^t[0-9a-z]{6,}$/);
  });

  it('lets a toast be closed early without disturbing the others', () => {
    const early = toast('Gone soon');
    const other = toast('Stays');
    dismissToast(early);
    expect(getState().toasts.map((t) => t.id)).toEqual([other]);
    const before = getState();
    vi.advanceTimersByTime(3799);
    expect(getState()).toBe(before);
  });
});
