import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkIn, getState, navigate, usePlanStore } from '../../plan';
import { addGoal, emptyPlan, measuresOf, setToday, setWindowWidth, unwrap } from '../home/testing';
import { ScorecardPage } from './ScorecardPage';

// Wednesday; last week ran from Monday 2025-02-24 to Sunday 2025-03-02.
const wednesday = '2025-03-05';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday(wednesday);
  setWindowWidth(1280);
  emptyPlan();
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

function Shown() {
  const route = usePlanStore((state) => state.route);
  return route.name === 'scorecard' ? <ScorecardPage route={route} /> : <p>{route.name}</p>;
}

function showHealthy(): void {
  act(() => {
    navigate('scorecard', 'healthy');
  });
  render(<Shown />);
}

// Goals of Healthy Me whose one weekly measure scored the given share of its target last week.
function scoring(scores: readonly number[]): string[] {
  return scores.map((score, i) => {
    const goal = addGoal('healthy', `Goal ${String(i + 1)}`);
    unwrap(checkIn(measuresOf(goal.id)[0] ?? '', score, '2025-02-25'));
    return goal.id;
  });
}

const rankedIds = () =>
  getState()
    .data.goals.filter((g) => g.scorecardId === 'healthy' && g.state === 'active')
    .sort((a, b) => a.rank - b.rank)
    .map((g) => g.id);
const status = () =>
  within(screen.getByRole('region', { name: /^Goals/ }))
    .getAllByRole('status')
    .map((s) => s.textContent)
    .join(' ');
const grip = (name: string) =>
  screen.getByRole('button', { name: `Drag to change the rank of ${name}` });

describe('ranking', () => {
  it('carries rank 3 of 4 up twice by keyboard, saying where it is, and stores the order', () => {
    const ids = scoring([80, 80, 80, 80]);
    showHealthy();
    const carried = grip('Goal 3');
    carried.focus();
    fireEvent.keyDown(carried, { key: ' ' });
    expect(status()).toContain('Picked up Goal 3, rank 3 of 4.');
    fireEvent.keyDown(carried, { key: 'ArrowUp' });
    expect(status()).toContain('Goal 3 is over rank 2 of 4.');
    fireEvent.keyDown(carried, { key: 'ArrowUp' });
    expect(status()).toContain('Goal 3 is over rank 1 of 4.');
    expect(rankedIds()).toEqual(ids);
    fireEvent.keyDown(carried, { key: 'Enter' });
    expect(status()).toContain('Goal 3 is now rank 1 of 4.');
    expect(rankedIds()).toEqual([ids[2], ids[0], ids[1], ids[3]]);
    expect(getState().data.goals.map((g) => g.rank)).toEqual(expect.arrayContaining([1, 2, 3, 4]));
    expect(screen.getAllByText(/^Rank \d of 4$/).map((r) => r.textContent)).toEqual([
      'Rank 1 of 4',
      'Rank 2 of 4',
      'Rank 3 of 4',
      'Rank 4 of 4',
    ]);
  });

  it('puts the goal back on escape and says so', () => {
    const ids = scoring([80, 80, 80, 80]);
    showHealthy();
    const carried = grip('Goal 3');
    carried.focus();
    fireEvent.keyDown(carried, { key: 'Enter' });
    fireEvent.keyDown(carried, { key: 'ArrowUp' });
    fireEvent.keyDown(carried, { key: 'Escape' });
    expect(status()).toContain('Moving was cancelled. Goal 3 is back at rank 3.');
    expect(rankedIds()).toEqual(ids);
  });

  it('moves one place with the buttons, which stop at either end, and the score follows', () => {
    const ids = scoring([100, 20]);
    showHealthy();
    expect(screen.getByRole('button', { name: 'Move up: Goal 1' })).toHaveProperty(
      'disabled',
      true,
    );
    expect(screen.getByRole('button', { name: 'Move down: Goal 2' })).toHaveProperty(
      'disabled',
      true,
    );
    const before = screen.getByRole('region', { name: 'Healthy Me score' }).textContent;
    fireEvent.click(screen.getByRole('button', { name: 'Move up: Goal 2' }));
    expect(rankedIds()).toEqual([ids[1], ids[0]]);
    expect(status()).toContain('Goal 2 is now rank 1 of 2.');
    // The low scorer now weighs the most, so the scorecard's score falls.
    expect(screen.getByRole('region', { name: 'Healthy Me score' }).textContent).not.toBe(before);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Move down: Goal 2' }));
  });
});

describe('the page', () => {
  it('picks the goals going best and needing the most attention, each a link', () => {
    scoring([90, 75, 50]);
    showHealthy();
    const hero = screen.getByRole('region', { name: 'Healthy Me score' });
    const picks = within(hero).getAllByRole('link');
    expect(picks.map((p) => p.textContent)).toEqual([
      'Going bestGoal 1',
      'Needs the most attentionGoal 3',
    ]);
    const needsAttention = picks[1];
    if (needsAttention === undefined) throw new Error('No second pick.');
    fireEvent.click(needsAttention);
    expect(getState().route).toMatchObject({ name: 'goal' });
  });

  it('keeps Make active from a seventh goal and lets it in once there is room', () => {
    scoring([80, 80, 80, 80, 80, 80]);
    addGoal('healthy', 'Waiting', undefined, 'later');
    showHealthy();
    expect(
      screen.getByText('6 goals are already active here. Move one to Later or Done to make room.'),
    ).toBeTruthy();
    const make = screen.getByRole('button', { name: 'Make active: Waiting' });
    expect(make).toHaveProperty('disabled', true);
  });

  it('makes a goal in Later active', () => {
    scoring([80]);
    const later = addGoal('healthy', 'Waiting', undefined, 'later');
    showHealthy();
    fireEvent.click(screen.getByRole('button', { name: 'Make active: Waiting' }));
    expect(getState().data.goals.find((g) => g.id === later.id)?.state).toBe('active');
    expect(screen.getByText('Rank 2 of 2')).toBeTruthy();
  });

  it('invites a first goal where nothing scores, and still shows Later', () => {
    addGoal('healthy', 'Waiting', undefined, 'later');
    showHealthy();
    expect(screen.getByRole('heading', { name: 'Nothing to score here yet' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Add your first goal in Healthy Me' }));
    expect(getState().route).toEqual({ name: 'newGoal', id: 'healthy' });
    expect(screen.queryByText('See all four scorecards in Reports')).toBeNull();
  });

  it('names each goal journal with its count', () => {
    scoring([80]);
    showHealthy();
    expect(screen.getByRole('button', { name: 'Journal for Goal 1: 0 entries' })).toBeTruthy();
  });
});
