import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  checkIn,
  getState,
  navigate,
  raiseProposals,
  setGoalState,
  updateGoal,
  usePlanStore,
} from '../../plan';
import { addGoal, emptyPlan, measuresOf, setToday, setWindowWidth, unwrap } from '../home/testing';
import { GoalPage } from './GoalPage';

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
  return route.name === 'goal' ? <GoalPage route={route} /> : <p>{route.name}</p>;
}

function showGoal(id: string): void {
  act(() => {
    navigate('goal', id);
  });
  render(<Shown />);
}

const toasts = () => getState().toasts.map((t) => t.text);
const goalOf = (id: string) => getState().data.goals.find((g) => g.id === id);

// A goal started Jan 6 whose one weekly measure scored `score` last week.
function goalScoring(score: number, name = 'Walk more') {
  const goal = addGoal('healthy', name);
  const [measure] = measuresOf(goal.id);
  unwrap(checkIn(measure ?? '', 100, '2025-02-18'));
  unwrap(checkIn(measure ?? '', score, '2025-02-25'));
  return goal;
}

describe('goal settings', () => {
  function openSettings(): HTMLElement {
    fireEvent.click(screen.getByRole('button', { name: 'Goal settings' }));
    return screen.getByRole('dialog', { name: 'Goal settings' });
  }

  it('keeps the dialog open with its problems until the name and end date are good', () => {
    const goal = goalScoring(90);
    showGoal(goal.id);
    const dialog = openSettings();
    const name = within(dialog).getByRole('textbox', { name: 'Goal' });
    fireEvent.change(name, { target: { value: '   ' } });
    const end = within(dialog).getByLabelText(/the end date/);
    fireEvent.change(end, { target: { value: '2025-01-06' } });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save changes' }));
    expect(within(dialog).getByText('Give the goal a short name.')).toBeTruthy();
    expect(within(dialog).getByText('Pick an end date after the start, Jan 6.')).toBeTruthy();
    expect(goalOf(goal.id)?.name).toBe('Walk more');

    fireEvent.change(name, { target: { value: '  Walk every day ' } });
    fireEvent.change(end, { target: { value: '2025-03-03' } });
    expect(within(dialog).getByText('2 months in all. Ended.')).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save changes' }));
    expect(screen.queryByRole('dialog', { name: 'Goal settings' })).toBeNull();
    expect(goalOf(goal.id)).toMatchObject({ name: 'Walk every day', endDate: '2025-03-03' });
    expect(toasts()).toContain('Goal saved');
  });

  it('refuses to make a goal active beside six others, and moves it otherwise', () => {
    for (let i = 0; i < 6; i += 1) addGoal('healthy', `Other ${String(i)}`);
    const goal = addGoal('healthy', 'Waiting', undefined, 'later');
    showGoal(goal.id);
    const dialog = openSettings();
    expect(
      within(dialog).getByText('In Later. It is saved, and it does not count in my score.'),
    ).toBeTruthy();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Make active' }));
    expect(within(dialog).getByRole('alert').textContent).toBe(
      'Six goals are already active in Healthy Me. Move one to Later first, then make this one active.',
    );
    expect(goalOf(goal.id)?.state).toBe('later');

    fireEvent.click(within(dialog).getByRole('button', { name: 'Mark as done' }));
    expect(goalOf(goal.id)?.state).toBe('done');
    expect(within(dialog).queryByRole('alert')).toBeNull();
    expect(within(dialog).getByText('Done. It no longer counts in my score.')).toBeTruthy();
    expect(toasts()).toContain('Marked as done');
  });
});

describe('the notice of a goal that is not active', () => {
  it('adds the six-active note when making it active is refused', () => {
    for (let i = 0; i < 6; i += 1) addGoal('healthy', `Other ${String(i)}`);
    const goal = addGoal('healthy', 'Waiting', undefined, 'later');
    showGoal(goal.id);
    expect(screen.getByText('This goal is waiting in Later')).toBeTruthy();
    const notice = screen.getByText('This goal is in Later.').closest('p');
    fireEvent.click(screen.getByRole('button', { name: 'Make active' }));
    expect(notice?.textContent).toBe(
      'This goal is in Later. It is saved, and it does not count in your score until you make it active. Six goals are already active in Healthy Me. Move one to Later first.',
    );
    expect(goalOf(goal.id)?.state).toBe('later');
  });
});

describe('the panels', () => {
  it.each([
    [45, true],
    [65, false],
  ])('a week scored %i on pace shows the adjust panel: %s', (score, shown) => {
    const goal = goalScoring(score);
    showGoal(goal.id);
    expect(screen.queryByRole('heading', { name: 'Adjust the route' }) !== null).toBe(shown);
    expect(screen.queryByRole('heading', { name: 'Time to evaluate' })).toBeNull();
  });

  it('opens the forms from the three changes made by hand', () => {
    const goal = goalScoring(45);
    showGoal(goal.id);
    fireEvent.click(screen.getByRole('button', { name: 'Move the date' }));
    const dialog = screen.getByRole('dialog', { name: 'Move the date' });
    expect(
      within(dialog).getByRole('button', { name: '4 weeks later' }).getAttribute('aria-pressed'),
    ).toBe('true');
    fireEvent.change(within(dialog).getByLabelText('New end date'), {
      target: { value: '2025-01-06' },
    });
    expect(within(dialog).getByText('Pick a date after the start, Jan 6.')).toBeTruthy();
    expect(
      within(dialog).getByRole<HTMLButtonElement>('button', { name: 'Move the date' }).disabled,
    ).toBe(true);
    fireEvent.click(within(dialog).getByRole('button', { name: '2 weeks later' }));
    fireEvent.click(within(dialog).getByRole('button', { name: 'Move the date' }));
    expect(goalOf(goal.id)?.endDate).toBe('2025-07-21');
    expect(toasts()).toContain('Date moved to Jul 21');
  });

  it('approves an option of a waiting course correction, and says when it no longer fits', () => {
    const goal = goalScoring(90);
    const later = '2025-09-01';
    unwrap(
      raiseProposals([
        {
          id: 'p1',
          kind: 'courseCorrection',
          title: 'More time',
          reason: 'Two weeks came in low.',
          key: 'cc',
          goalId: goal.id,
          state: 'waiting',
          // Proposals long decided or left are dropped when the plan changes.
          createdAt: Date.now(),
          options: [
            {
              id: 'o1',
              label: 'Move the date',
              change: { type: 'moveDate', goalId: goal.id, endDate: later },
            },
          ],
        },
      ]),
    );
    showGoal(goal.id);
    expect(screen.getByText('Ostrel proposes')).toBeTruthy();
    expect(screen.getByText('Two weeks came in low.')).toBeTruthy();
    // Moved by hand first: approving changes nothing and says so.
    act(() => {
      unwrap(updateGoal(goal.id, { endDate: later }));
    });
    fireEvent.click(screen.getByRole('button', { name: 'Approve: Move the date' }));
    expect(toasts()).toContain('Nothing changed. That proposal no longer fits your plan.');
    expect(getState().data.proposals[0]?.state).toBe('dismissed');
  });

  it('marks an ended goal done with 25 points, or sets it aside', () => {
    const goal = goalScoring(90);
    unwrap(updateGoal(goal.id, { endDate: '2025-03-02' }));
    showGoal(goal.id);
    expect(screen.queryByRole('heading', { name: 'Adjust the route' })).toBeNull();
    expect(screen.getByText('Ended Mar 2')).toBeTruthy();
    const points = getState().data.points.length;
    fireEvent.click(screen.getByRole('button', { name: 'I got there' }));
    expect(goalOf(goal.id)?.state).toBe('done');
    expect(getState().data.points.slice(points)).toMatchObject([
      { reason: 'Goal finished', amount: 25 },
    ]);
    expect(toasts()).toContain('Walk more is done. 25 points for seeing it through.');
    expect(screen.queryByRole('heading', { name: 'Time to evaluate' })).toBeNull();

    act(() => {
      unwrap(setGoalState(goal.id, 'active'));
    });
    fireEvent.click(screen.getByRole('button', { name: 'Set it aside' }));
    expect(goalOf(goal.id)?.state).toBe('later');
    expect(toasts()).toContain('Set aside for later');
  });
});

describe('the phone', () => {
  it('switches between the parts and keeps the rest of the page', () => {
    setWindowWidth(420);
    for (let i = 0; i < 6; i += 1) addGoal('healthy', `Other ${String(i)}`);
    const goal = addGoal('healthy', 'Waiting', undefined, 'later');
    showGoal(goal.id);
    fireEvent.click(screen.getByRole('button', { name: 'Make active' }));
    const parts = screen.getByRole('group', { name: 'Parts of this goal' });
    fireEvent.click(within(parts).getByRole('button', { name: 'Journal' }));
    fireEvent.click(within(parts).getByRole('button', { name: 'Progress' }));
    expect(screen.getByText('This goal is in Later.').closest('p')?.textContent).toBe(
      'This goal is in Later. It does not count in your score until you make it active. Six goals are already active in Healthy Me. Move one to Later first.',
    );
  });
});

describe('a goal that is not in the plan', () => {
  it('shows the missing-goal state', () => {
    showGoal('gone');
    expect(screen.getByRole('heading', { name: 'This goal is not in your plan' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Go to Tovrika' }));
    expect(getState().route.name).toBe('plans');
  });
});
