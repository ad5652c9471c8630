import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getState, setGoalHelps, setGoalSupports } from '../../../plan';
import { addGoal, emptyPlan, setToday, unwrap } from '../../home/testing';
import { ConnectionsOf } from '../actions/testing';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-06');
  emptyPlan();
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

const helpsOf = (id: string) => getState().data.goals.find((g) => g.id === id)?.helps;

describe('the connections section', () => {
  it('toggles the goals this one helps and opens a goal that helps it', () => {
    const run = addGoal('healthy', 'Run a 10k');
    const sleep = addGoal('healthy', 'Sleep eight hours');
    const read = addGoal('better', 'Read more');
    unwrap(setGoalHelps(sleep.id, [run.id]));
    render(<ConnectionsOf goalId={run.id} />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('How it connects');
    const chips = screen.getByRole('group', { name: 'Goals that Run a 10k helps' });
    expect(
      within(chips)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Sleep eight hours', 'Read more']);
    fireEvent.click(within(chips).getByRole('button', { name: 'Read more' }));
    expect(helpsOf(run.id)).toEqual([read.id]);
    expect(
      within(chips).getByRole('button', { name: 'Read more' }).getAttribute('aria-pressed'),
    ).toBe('true');
    fireEvent.click(within(chips).getByRole('button', { name: 'Read more' }));
    expect(helpsOf(run.id)).toBeUndefined();

    expect(screen.getByText('Helped by')).toBeTruthy();
    const helpedBy = screen
      .getAllByRole('button', { name: 'Sleep eight hours' })
      .find((button) => !chips.contains(button));
    if (helpedBy === undefined) throw new Error('No helped-by chip');
    fireEvent.click(helpedBy);
    expect(getState().route).toMatchObject({ name: 'goal', id: sleep.id });
  });

  it.each([
    {
      name: 'a goal in Later',
      state: 'later' as const,
      others: true,
      line: 'Make this goal active to draw its arrows.',
    },
    {
      name: 'the only active goal',
      state: 'active' as const,
      others: false,
      line: 'Add another goal to draw an arrow.',
    },
  ])('says why no arrows can be drawn for $name', ({ state, others, line }) => {
    const goal = addGoal('healthy', 'Run a 10k', undefined, state);
    if (others) {
      const sleep = addGoal('healthy', 'Sleep eight hours');
      unwrap(setGoalHelps(sleep.id, [goal.id]));
    }
    render(<ConnectionsOf goalId={goal.id} />);
    expect(screen.getByText(line)).toBeTruthy();
    expect(screen.queryByRole('group', { name: 'Goals that Run a 10k helps' })).toBeNull();
    expect(screen.queryByText('Helped by') !== null).toBe(others);
  });

  it('shows the group-plan link only while the goal carries one, and unlinks it', () => {
    const goal = addGoal('healthy', 'Run a 10k');
    const { unmount } = render(<ConnectionsOf goalId={goal.id} />);
    expect(screen.queryByRole('button', { name: 'Unlink' })).toBeNull();
    unmount();
    unwrap(
      setGoalSupports(goal.id, {
        weId: 'w1',
        goalId: 'wg1',
        weName: 'Running club',
        goalName: 'Everyone runs a 10k',
      }),
    );
    render(<ConnectionsOf goalId={goal.id} />);
    expect(screen.getByText('Running club: Everyone runs a 10k')).toBeTruthy();
    expect(
      screen.getByText('You are not in that Grovika now. The link stays until you unlink it.'),
    ).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Unlink' }));
    expect(getState().data.goals[0]?.supports).toBeUndefined();
    expect(screen.queryByRole('button', { name: 'Unlink' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Open the map' }));
    expect(getState().route.name).toBe('map');
  });
});
