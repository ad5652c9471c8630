import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkIn, getState, navigate, setSettings, usePlanStore, type Route } from '../../plan';
import { addGoal, emptyPlan, measuresOf, setToday, setWindowWidth, unwrap } from '../home/testing';
import { PlansPage } from './PlansPage';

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
  return route.name === 'plans' ? <PlansPage /> : <p>{route.name}</p>;
}

// Healthy Me: Walk more scored 80 last week (rank 1), Sleep early only this week so far
// (rank 2). Me and People is empty; Money and Me has a goal in Later alone.
function showPlans(): void {
  const walk = addGoal('healthy', 'Walk more');
  unwrap(checkIn(measuresOf(walk.id)[0] ?? '', 80, '2025-02-25'));
  const sleep = addGoal('healthy', 'Sleep early');
  unwrap(checkIn(measuresOf(sleep.id)[0] ?? '', 40, '2025-03-04'));
  addGoal('money', 'Save for a bike', undefined, 'later');
  act(() => {
    navigate('plans');
  });
  render(<Shown />);
}

const route = () => getState().route;
const goalId = (name: string) => getState().data.goals.find((g) => g.name === name)?.id;

function tileOf(name: string): HTMLElement {
  const tile = screen.getByRole('article', { name: new RegExp(`^${name}`) });
  return tile;
}

function click(element: HTMLElement): void {
  act(() => {
    fireEvent.click(element);
  });
}

describe('the plans page on the desk', () => {
  it('heads the page and explains what a scorecard is', () => {
    showPlans();
    expect(screen.getByRole('heading', { level: 1, name: 'Tovrika' })).toBeDefined();
    const term = screen.getByRole('button', { name: 'a Me' });
    click(term);
    expect(screen.getByRole('note').textContent).toContain('One side of your life');
  });

  it.each<[string, string, Route]>([
    ['Healthy Me', 'Open Healthy Me', { name: 'scorecard', id: 'healthy' }],
    ['Me and People', 'Add a goal in Me and People', { name: 'newGoal', id: 'people' }],
    ['A Better Me', 'Open A Better Me', { name: 'scorecard', id: 'better' }],
    ['Money and Me', 'Add a goal in Money and Me', { name: 'newGoal', id: 'money' }],
  ])('in %s, %s leads to %j', (tile, button, to) => {
    showPlans();
    click(within(tileOf(tile)).getByRole('button', { name: button }));
    expect(route()).toEqual(to);
  });

  it('lists the top goals by rank with their badges, each a link to its goal', () => {
    showPlans();
    const tile = tileOf('Healthy Me');
    const links = within(tile).getAllByRole('link');
    expect(links.map((link) => link.textContent)).toEqual([
      '1Walk moreGood 80%',
      '2Sleep early40% so far',
    ]);
    expect(within(tile).getByText('2 of 6 goals active')).toBeDefined();
    expect(within(tile).getByRole('heading', { name: 'Top goals by rank' })).toBeDefined();
    const second = links[1];
    if (second === undefined) throw new Error('No second goal');
    click(second);
    expect(route()).toEqual({ name: 'goal', id: goalId('Sleep early') });
  });

  it('shows the score, its word and the areas, and words an empty scorecard', () => {
    showPlans();
    const healthy = tileOf('Healthy Me');
    expect(within(healthy).getByText('80%')).toBeDefined();
    expect(within(healthy).getByText('Good')).toBeDefined();
    expect(within(healthy).getByRole('img', { name: 'Healthy Me: 80%, Good' })).toBeDefined();
    const areas = within(healthy).getByRole('list', { name: 'Areas' });
    expect(within(areas).getAllByRole('listitem').length).toBeGreaterThan(0);
    const people = tileOf('Me and People');
    expect(within(people).getByText('No score yet')).toBeDefined();
    expect(
      within(people).getByText('No active goals here yet. Add one and this gauge comes to life.'),
    ).toBeDefined();
    expect(within(people).queryAllByRole('link')).toEqual([]);
  });

  it('names the business perspective beside each scorecard once business terms are on', () => {
    showPlans();
    expect(screen.queryByText('(Customer)')).toBeNull();
    act(() => {
      unwrap(setSettings({ businessTerms: true }));
    });
    expect(within(tileOf('Me and People')).getByRole('heading', { level: 2 }).textContent).toBe(
      'Me and People (Customer)',
    );
    const top = within(tileOf('Healthy Me')).getByRole('heading', { level: 3 });
    expect(top.textContent).toBe('Top goals by rank (Weight)');
  });
});

describe('the plans page on the phone', () => {
  beforeEach(() => {
    setWindowWidth(420);
  });

  it('opens a scorecard from its head, named with its score and word', () => {
    showPlans();
    expect(
      screen.getByText(
        'Your life in four scorecards. Tap one to open it, or a goal to go straight there.',
      ),
    ).toBeDefined();
    click(screen.getByRole('button', { name: 'Open Healthy Me: 80%, Good' }));
    expect(route()).toEqual({ name: 'scorecard', id: 'healthy' });
  });

  it.each<[string, string, string, Route]>([
    // Nothing at all: set it up from the start.
    [
      'Me and People',
      'Nothing here yet. Set it up with a first goal.',
      'Set up Me and People',
      { name: 'start', id: 'people' },
    ],
    // A goal waits in Later: the scorecard is set up, so the foot asks for a goal.
    [
      'Money and Me',
      'Nothing here yet. Set it up with a first goal.',
      'Add a goal in Money and Me',
      { name: 'newGoal', id: 'money' },
    ],
  ])('words %s without goals and leads on from its foot', (name, empty, button, to) => {
    showPlans();
    const card = tileOf(name);
    expect(within(card).getByText(empty)).toBeDefined();
    expect(within(card).getByText('0 of 6 goals active')).toBeDefined();
    click(within(card).getByRole('button', { name: button }));
    expect(route()).toEqual(to);
  });

  it('lets a goal be opened straight from its card', () => {
    showPlans();
    const card = tileOf('Healthy Me');
    click(within(card).getByRole('link', { name: /Walk more/ }));
    expect(route()).toEqual({ name: 'goal', id: goalId('Walk more') });
  });

  it('switches arrangement when the window narrows', () => {
    setWindowWidth(1280);
    showPlans();
    expect(screen.getByRole('button', { name: 'Open Healthy Me' })).toBeDefined();
    setWindowWidth(420);
    expect(screen.queryByRole('button', { name: 'Open Healthy Me' })).toBeNull();
    expect(screen.getByRole('button', { name: 'Set up Me and People' })).toBeDefined();
  });
});
