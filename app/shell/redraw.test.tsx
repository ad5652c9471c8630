import { act, render, screen } from '@testing-library/react';
import { afterEach, expect, it, vi } from 'vitest';
import { call } from '../core';
import { checkIn, closeCheckIn, getState, openCheckIn, toast } from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { installStorageDouble } from '../storage/testing';
import { App } from './App';

// The rail stands for the frame around the page: it reads nothing a check-in changes, so it is
// drawn once and then only when the page or the person's name changes.
const railDraws = vi.hoisted(() => ({ count: 0 }));
vi.mock('./Rail', async (original) => {
  const real = await original<typeof import('./Rail')>();
  return {
    ...real,
    Rail: (props: Parameters<typeof real.Rail>[0]) => {
      railDraws.count += 1;
      return real.Rail(props);
    },
  };
});

afterEach(() => {
  resetStorageLayer();
  call('dates.setTodayOverride', { date: null });
});

it('redraws the page, not the frame around it, for a check-in and the dialog around it', async () => {
  installStorageDouble();
  history.replaceState(null, '', '#home');
  startUp({ today: '2025-03-04' });
  const shown = render(<App />);
  await act(async () => {
    await Promise.resolve();
  });
  // The points show on Home's profile tile and beside the person in the rail.
  const points = () => screen.getAllByText(/ points$/).map((shown) => shown.textContent);
  const pointsBefore = points();
  expect(pointsBefore).toHaveLength(2);
  const drawn = railDraws.count;
  expect(drawn).toBeGreaterThan(0);

  act(() => {
    openCheckIn('sm-family-0');
  });
  act(() => {
    const done = checkIn('sm-family-0', 1, '2025-03-04');
    if (!done.ok) throw new Error(done.error);
    toast('Checked in', 'good');
  });
  act(() => {
    closeCheckIn();
  });

  // Home and the rail's own points took the check-in in; nothing else around Home was drawn.
  expect(getState().data.checkIns.some((c) => c.measureId === 'sm-family-0')).toBe(true);
  const pointsAfter = points();
  expect(pointsAfter).toHaveLength(2);
  pointsAfter.forEach((after, i) => {
    expect(after).not.toBe(pointsBefore[i]);
  });
  expect(railDraws.count).toBe(drawn);
  shown.unmount();
});
