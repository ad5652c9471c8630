import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  addMeDo,
  checkIn,
  getState,
  navigate,
  raiseProposals,
  setProfile,
  updateGoal,
  toggleActionDone,
  addAction,
  usePlanStore,
} from '../../plan';
import { Home } from './Home';
import {
  addGoal,
  emptyPlan,
  measuresOf,
  setToday,
  setWindowWidth,
  unwrap,
  weeklyMeasure,
} from './testing';

// Thursday; last week ran from Monday 2025-02-24 to Sunday 2025-03-02.
const thursday = '2025-03-06';
const lastTuesday = '2025-02-25';

beforeEach(() => {
  // Navigation scrolls to the top, which the test window does not do.
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday(thursday);
  setWindowWidth(1280);
  emptyPlan();
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

// Home as the shell shows it: only while the route is home.
function Shown() {
  const page = usePlanStore((state) => state.route.name);
  return page === 'home' ? <Home /> : <p>Another page</p>;
}

function showHome(): void {
  act(() => {
    navigate('home');
  });
  render(<Shown />);
}

function nth(list: readonly HTMLElement[], index: number): HTMLElement {
  const found = list[index];
  if (found === undefined) throw new Error(`No element ${String(index)}`);
  return found;
}

function closest(element: HTMLElement, selector: string): HTMLElement {
  const found = element.closest<HTMLElement>(selector);
  if (found === null) throw new Error(`Nothing around matches ${selector}`);
  return found;
}

function tile(key: string): HTMLElement {
  const found = document.querySelector<HTMLElement>(`[data-tile="${key}"]`);
  if (found === null) throw new Error(`No ${key} tile`);
  return found;
}

// One goal a scorecard, each with last week's score.
function scoreLastWeek(scores: Partial<Record<'healthy' | 'people' | 'money', number>>): void {
  for (const [scorecard, score] of Object.entries(scores)) {
    const goal = addGoal(scorecard as 'healthy', `Goal in ${scorecard}`);
    const [measure] = measuresOf(goal.id);
    unwrap(checkIn(measure ?? '', score, lastTuesday));
  }
}

describe('the balance line', () => {
  it.each([
    [
      'names the first of the highest and the lowest, with their gap',
      { healthy: 80, people: 80, money: 50 },
      'Healthy Me and Money and Me are 30 points apart.',
      true,
    ],
    [
      'says the scorecards are in balance, one point in the singular',
      { healthy: 80, money: 79 },
      'In balance: your scorecards are within 1 point of each other.',
      false,
    ],
  ])('%s', (_, scores, line, proposes) => {
    scoreLastWeek(scores);
    showHome();
    const how = tile('how');
    expect(within(how).getByText(line)).toBeTruthy();
    const button = within(how).queryByRole('button', { name: 'See what Ostrel proposes' });
    expect(button !== null).toBe(proposes);
    if (button !== null) {
      fireEvent.click(button);
      expect(getState().route).toEqual({ name: 'approvals' });
    }
  });

  it('shows no line with only one scorecard scored', () => {
    scoreLastWeek({ healthy: 80 });
    showHome();
    expect(within(tile('how')).queryByText(/apart|In balance/)).toBeNull();
  });
});

describe('check-ins due today', () => {
  beforeEach(() => {
    const labels = ['Run', 'Swim', 'Stretch', 'Lift', 'Walk'];
    addGoal(
      'healthy',
      'Move',
      labels.map((label) => weeklyMeasure(label)),
    );
  });

  it.each([
    ['desk', 1280, 3],
    ['phone', 420, 4],
  ])('on the %s (%i px) shows the first %i rows and a button for all five', (_, width, rows) => {
    setWindowWidth(width);
    showHome();
    const buttons = screen.getAllByRole('button', { name: /^Check in: / });
    expect(buttons.map((b) => b.getAttribute('aria-label'))).toEqual(
      ['Check in: Run', 'Check in: Swim', 'Check in: Stretch', 'Check in: Lift'].slice(0, rows),
    );
    fireEvent.click(nth(buttons, 1));
    expect(getState().checkInFor).toBe(measuresOf(getState().data.goals[0]?.id ?? '')[1]);
    fireEvent.click(screen.getByRole('button', { name: 'Check in on all 5' }));
    expect(getState().checkInFor).toBe('all');
  });

  it('drops a measure once it is checked in today, and says when all are done', () => {
    showHome();
    const goalId = getState().data.goals[0]?.id ?? '';
    for (const id of measuresOf(goalId).slice(0, 4)) act(() => void checkIn(id, 10));
    expect(screen.getAllByRole('button', { name: /^Check in: / }).length).toBe(1);
    expect(screen.queryByRole('button', { name: /Check in on all/ })).toBeNull();
    act(() => void checkIn(measuresOf(goalId)[4] ?? '', 10));
    expect(screen.getByText('You are all checked in for today.')).toBeTruthy();
    expect(screen.getByText('You have checked in 1 day in a row.')).toBeTruthy();
  });
});

describe('Me Dos ticked during the visit', () => {
  beforeEach(() => {
    unwrap(addMeDo({ item: 'Pay rent', due: '2025-03-05', priority: 5 }));
    unwrap(addMeDo({ item: 'Call the bank', due: '2025-03-08', priority: 5 }));
    unwrap(addMeDo({ item: 'Plan the trip', priority: 9, motivation: 'A week away' }));
  });

  function rowTitles(): string[] {
    return within(tile('todo'))
      .getAllByRole('button', { name: /^Edit / })
      .map((b) => b.textContent);
  }

  it('stay in place and ticked, come back open when unticked, and are gone after leaving', () => {
    showHome();
    expect(rowTitles()).toEqual(['Pay rent', 'Call the bank', 'Plan the trip']);
    const box = within(tile('todo')).getByRole('checkbox', { name: 'Pay rent' });
    const points = getState().data.points.length;

    fireEvent.click(box);
    expect(getState().data.meDos.find((m) => m.item === 'Pay rent')?.done).toBe(true);
    expect(getState().data.points.length).toBe(points + 1);
    expect(rowTitles()).toEqual(['Pay rent', 'Call the bank', 'Plan the trip']);
    const ticked = within(tile('todo')).getByRole('checkbox', { name: 'Pay rent' });
    expect(ticked.getAttribute('aria-checked')).toBe('true');
    // Its chip stays with it.
    expect(within(closest(ticked, 'li')).getByText('Overdue')).toBeTruthy();

    fireEvent.click(ticked);
    expect(getState().data.meDos.find((m) => m.item === 'Pay rent')?.done).toBe(false);
    expect(rowTitles()).toEqual(['Pay rent', 'Call the bank', 'Plan the trip']);

    fireEvent.click(within(tile('todo')).getByRole('checkbox', { name: 'Pay rent' }));
    act(() => {
      navigate('medos');
    });
    act(() => {
      navigate('home');
    });
    expect(rowTitles()).toEqual(['Call the bank', 'Plan the trip']);
  });

  it('show the due words, the chip and the motivation on the desk, and open the form', () => {
    showHome();
    const rows = within(tile('todo')).getAllByRole('listitem');
    expect(rows.map((row) => row.textContent)).toEqual([
      'Pay rentDue yesterdayOverdue',
      'Call the bankDue Mar 8Due soon',
      'Plan the tripA week awayHigh priority',
    ]);
    fireEvent.click(screen.getByRole('button', { name: 'Edit Call the bank' }));
    const id = getState().data.meDos.find((m) => m.item === 'Call the bank')?.id;
    expect(getState().meDoForm).toEqual({ id });
    fireEvent.click(within(tile('todo')).getByRole('button', { name: 'Add a Me Do' }));
    expect(getState().meDoForm).toEqual({});
    fireEvent.click(within(tile('todo')).getByRole('button', { name: 'See all' }));
    expect(getState().route).toEqual({ name: 'medos' });
  });

  it('keep the phone to three rows with one muted line', () => {
    unwrap(addMeDo({ item: 'Fourth', priority: 1 }));
    setWindowWidth(420);
    showHome();
    const todo = closest(screen.getByRole('heading', { name: 'To Do for Me' }), 'section');
    const rows = within(todo).getAllByRole('listitem');
    expect(rows.length).toBe(3);
    expect(within(nth(rows, 2)).getByText('A week away')).toBeTruthy();
    expect(within(todo).queryByRole('button', { name: 'Add a Me Do' })).toBeNull();
  });
});

describe('habits for today', () => {
  it.each([
    [
      'done on Tuesday is ticked for the week and names Tuesday',
      ['2025-03-04'],
      true,
      'Every week, done Tuesday · Family',
    ],
    ['done only today is ticked and reads every week', [thursday], true, 'Every week · Family'],
  ])('a weekly habit %s', (_, dates, ticked, line) => {
    const goal = addGoal('people', 'Family');
    const habit = unwrap(
      addAction(goal.id, { text: 'Call home', kind: 'habit', repeat: 'weekly' }),
    );
    for (const date of dates) unwrap(toggleActionDone(habit.id, date));
    showHome();
    const box = screen.getByRole('checkbox', { name: 'Call home' });
    expect(box.getAttribute('aria-checked')).toBe(String(ticked));
    expect(within(closest(box, 'li')).getByText(line)).toBeTruthy();
  });

  it('list daily first, three until opened, and tick for today', () => {
    const goal = addGoal('healthy', 'Body');
    for (const [text, repeat] of [
      ['Weekly stretch', 'weekly'],
      ['Water', 'daily'],
      ['Walk', 'daily'],
      ['Sleep early', 'daily'],
    ] as const) {
      unwrap(addAction(goal.id, { text, kind: 'habit', repeat }));
    }
    showHome();
    const names = () =>
      within(tile('action'))
        .getAllByRole('checkbox')
        .map((b) => b.getAttribute('aria-label'));
    expect(names()).toEqual(['Water', 'Walk', 'Sleep early']);
    fireEvent.click(screen.getByRole('button', { name: 'Show all 4 habits' }));
    expect(names()).toEqual(['Water', 'Walk', 'Sleep early', 'Weekly stretch']);
    fireEvent.click(screen.getByRole('checkbox', { name: 'Walk' }));
    expect(getState().data.actions.find((a) => a.text === 'Walk')?.doneDates).toEqual([thursday]);
    fireEvent.click(screen.getByRole('button', { name: 'Show fewer habits' }));
    expect(names().length).toBe(3);
  });
});

describe('the arrangement', () => {
  function mainColumn(): (string | null)[] {
    const main = document.querySelector('.home-main-column');
    return [...(main?.querySelectorAll('[data-tile]') ?? [])].map((t) =>
      t.getAttribute('data-tile'),
    );
  }

  it('shows the welcome tile first in the wide main column when no goal is active', () => {
    addGoal('healthy', 'Someday', undefined, 'later');
    showHome();
    expect(mainColumn()).toEqual(['how', 'tiles', 'todo', 'we', 'community']);
    expect(within(tile('how')).getByRole('heading', { name: 'Your whole life on one screen' }));
    fireEvent.click(screen.getByRole('button', { name: 'Get started' }));
    expect(getState().route).toEqual({ name: 'start' });
  });

  it('puts the to-dos first once a goal is active, and one sequence below 1200 pixels', () => {
    addGoal('healthy', 'Walk');
    showHome();
    expect(mainColumn()).toEqual(['todo', 'how', 'tiles', 'we', 'community']);
    setWindowWidth(1000);
    expect(mainColumn()).toEqual([
      'how',
      'tiles',
      'todo',
      'action',
      'focus',
      'profile',
      'we',
      'community',
    ]);
  });

  it.each([
    ['  Sam ', true, 'Hello, Sam'],
    ['', true, 'Hello'],
    ['', false, 'Welcome to Tovrika'],
  ])('greets %j (a goal active: %s) with %s and the date', (name, active, greeting) => {
    unwrap(setProfile({ name }));
    if (active) addGoal('healthy', 'Walk');
    showHome();
    expect(screen.getByRole('heading', { level: 1 }).textContent).toBe(greeting);
    expect(screen.getByText('Thursday, Mar 6')).toBeTruthy();
  });
});

describe('the desk side tiles', () => {
  it('names the goal with the longest run of Good weeks after the day streak', () => {
    scoreLastWeek({ healthy: 90, money: 50 });
    showHome();
    expect(
      within(tile('action')).getByText(/^Check in today to start a streak\./).textContent,
    ).toBe(
      'Check in today to start a streak. Goal in healthy has been Good or better for 1 week in a row.',
    );
  });

  it('lists the lowest completed scores first with their why, and the proposals waiting', () => {
    scoreLastWeek({ healthy: 90, people: 30, money: 50 });
    const people = getState().data.goals.find((g) => g.scorecardId === 'people');
    unwrap(updateGoal(people?.id ?? '', { why: 'They matter' }));
    unwrap(
      raiseProposals([
        {
          id: 'p1',
          kind: 'balance',
          title: 'Even it out',
          reason: 'Tilting',
          key: 'balance',
          state: 'waiting',
          createdAt: 1,
          options: [{ id: 'o1', label: 'Open', change: { type: 'none' } }],
        },
      ]),
    );
    showHome();
    const focus = tile('focus');
    const rows = within(focus).getAllByRole('button', { name: /^Goal in / });
    expect(rows.map((row) => row.textContent)).toEqual([
      'Goal in peopleOff courseMy why: They matter',
      'Goal in moneySlipping',
      'Goal in healthyGreat',
    ]);
    fireEvent.click(nth(rows, 0));
    expect(getState().route).toEqual({ name: 'goal', id: people?.id });
    act(() => {
      navigate('home');
    });
    expect(within(tile('focus')).getByText('1 proposal from Ostrel')).toBeTruthy();
  });
});

describe('the phone', () => {
  it('names the standing tile with the score and opens Reports', () => {
    scoreLastWeek({ healthy: 80 });
    setWindowWidth(420);
    showHome();
    fireEvent.click(
      screen.getByRole('button', { name: 'How am I doing: 80%, Good. Open Reports' }),
    );
    expect(getState().route).toEqual({ name: 'trends' });
  });

  it('shows a first week as a score so far, on the desk and the phone', () => {
    const goal = addGoal('healthy', 'Fresh start');
    unwrap(checkIn(measuresOf(goal.id)[0] ?? '', 50, '2025-03-04'));
    showHome();
    expect(within(tile('how')).getByText('This week so far')).toBeTruthy();
    setWindowWidth(420);
    const standing = screen.getByRole('button', {
      name: 'How am I doing: 50%, So far this week. Open Reports',
    });
    expect(standing.textContent).toBe('50% so far');
  });

  it('invites setting up a scorecard without goals', () => {
    scoreLastWeek({ healthy: 80 });
    setWindowWidth(420);
    showHome();
    fireEvent.click(screen.getByRole('button', { name: 'Set up Money and Me' }));
    expect(getState().route).toEqual({ name: 'start', id: 'money' });
  });
});
