import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import {
  getState,
  removeGoal,
  setGoalHelps,
  setGoalSupports,
  setProfile,
  setScorecard,
} from '../../plan';
import { addGoal, emptyPlan, setToday, setWindowWidth, unwrap } from '../home/testing';
import { MapBoard } from './MapBoard';
import { MapPage } from './MapPage';
import { useMapPage } from './useMapPage';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-06');
  setWindowWidth(1280);
  emptyPlan();
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

const helpsOf = (id: string) => getState().data.goals.find((g) => g.id === id)?.helps;
const node = (name: string) => screen.getByRole('button', { name: new RegExp(`^${name},`) });

function pick(name: string): void {
  fireEvent.click(node(name));
}

// Three goals: sleep helps the card, and the book stands apart.
function threeGoals() {
  const card = addGoal('money', 'Pay off the card');
  const sleep = addGoal('healthy', 'Sleep seven hours');
  const book = addGoal('better', 'Read every day');
  unwrap(setGoalHelps(sleep.id, [card.id]));
  return { card, sleep, book };
}

describe('the map page', () => {
  it('offers the plans page while no goal is active', () => {
    addGoal('healthy', 'Sleep seven hours', undefined, 'later');
    render(<MapPage />);
    expect(screen.getByRole('heading', { name: 'Nothing to connect yet' })).toBeTruthy();
    expect(
      screen.getByText(
        'Add a goal or two and come back: the map shows how they support each other.',
      ),
    ).toBeTruthy();
    expect(screen.queryByRole('button', { name: /^Sleep seven hours/ })).toBeNull();
    expect(screen.getByRole('heading', { name: 'Why four layers' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Open Tovrika' }));
    expect(getState().route.name).toBe('plans');
  });

  it('draws each active goal once, in its own layer, by rank, under the mission', () => {
    unwrap(setProfile({ mission: '  Live steadily.  ' }));
    unwrap(setScorecard('money', { name: 'Cash' }));
    const second = addGoal('money', 'Save a fund');
    addGoal('money', 'Pay off the card');
    unwrap(setGoalHelps(second.id, []));
    const both = addGoal('healthy', 'Sleep seven hours');
    unwrap(
      setGoalSupports(both.id, { weId: 'w', goalId: 'g', weName: 'Club', goalName: 'Rest up' }),
    );
    addGoal('better', 'Read every day', undefined, 'later');
    render(<MapPage />);
    expect(screen.getByText('Live steadily.')).toBeTruthy();
    const layers = screen.getAllByRole('region').filter((r) => r.classList.contains('map-layer'));
    expect(layers.map((layer) => layer.getAttribute('aria-label'))).toEqual([
      'Cash: The result',
      'Me and People: What others get from you',
      'Healthy Me: How you run',
      'A Better Me: The foundation',
    ]);
    const [money, people, healthy, better] = layers;
    if (!money || !people || !healthy || !better) throw new Error('four layers');
    expect(
      within(money)
        .getAllByRole('button')
        .map((b) => b.querySelector('.map-node-name')?.textContent),
    ).toEqual(['Save a fund', 'Pay off the card']);
    expect(within(healthy).getByRole('button').textContent).toContain('Sleep seven hours');
    expect(
      screen.getByRole('button', {
        name: 'Sleep seven hours, No score yet, supports Club: Rest up',
      }),
    ).toBeTruthy();
    // The goal in Later is not drawn; its empty layer offers the goal builder.
    expect(within(better).queryByText('Read every day')).toBeNull();
    fireEvent.click(within(people).getByRole('button', { name: 'Add a goal to Me and People' }));
    expect(getState().route).toMatchObject({ name: 'newGoal', id: 'people' });
  });

  it('lights the picked goal and its links, dims the rest, and clears on a second pick', () => {
    threeGoals();
    render(<MapPage />);
    pick('Sleep seven hours');
    expect(node('Sleep seven hours').getAttribute('aria-pressed')).toBe('true');
    expect(node('Pay off the card').className).toContain('is-linked');
    expect(node('Read every day').className).toContain('is-dimmed');
    expect(screen.getByRole('heading', { level: 2, name: 'Sleep seven hours' })).toBeTruthy();
    const paths = document.querySelectorAll('path.map-arrow');
    expect(paths).toHaveLength(1);
    expect(paths[0]?.getAttribute('class')).toContain('map-arrow-lit');

    pick('Read every day');
    expect(document.querySelector('path.map-arrow')?.getAttribute('class')).toContain(
      'map-arrow-dimmed',
    );
    pick('Read every day');
    expect(screen.queryByRole('heading', { level: 2, name: 'Read every day' })).toBeNull();
    expect(document.querySelectorAll('.map-node.is-dimmed, .map-node.is-linked')).toHaveLength(0);
    expect(document.querySelector('path.map-arrow')?.getAttribute('class')).toContain(
      'map-arrow-plain',
    );
    expect(node('Read every day').getAttribute('aria-pressed')).toBe('false');
  });

  it('stores the links a chip sets and keeps a link to a goal in Later', () => {
    const { card, sleep, book } = threeGoals();
    const later = addGoal('people', 'Call mum weekly', undefined, 'later');
    unwrap(setGoalHelps(sleep.id, [card.id, later.id]));
    render(<MapPage />);
    pick('Sleep seven hours');
    const chips = screen.getByRole('group', { name: 'Goals that Sleep seven hours helps' });
    expect(within(chips).queryByRole('button', { name: 'Call mum weekly' })).toBeNull();
    expect(
      within(chips).getByRole('button', { name: 'Pay off the card' }).getAttribute('aria-pressed'),
    ).toBe('true');
    fireEvent.click(within(chips).getByRole('button', { name: 'Read every day' }));
    expect(helpsOf(sleep.id)).toEqual([card.id, later.id, book.id]);
    expect(document.querySelectorAll('path.map-arrow')).toHaveLength(2);
    expect(node('Read every day').className).toContain('is-linked');
    fireEvent.click(within(chips).getByRole('button', { name: 'Pay off the card' }));
    expect(helpsOf(sleep.id)).toEqual([later.id, book.id]);
    expect(
      within(chips).getByRole('button', { name: 'Pay off the card' }).getAttribute('aria-pressed'),
    ).toBe('false');
  });

  it('lists who helps the picked goal, picks them, and opens the goal', () => {
    const { sleep } = threeGoals();
    render(<MapPage />);
    pick('Pay off the card');
    expect(screen.getByText('Money and Me. ', { exact: false })).toBeTruthy();
    const helpedBy = screen.getByRole('heading', {
      level: 3,
      name: 'Helped by',
    }).nextElementSibling;
    if (!(helpedBy instanceof HTMLElement)) throw new Error('No helped-by chips');
    fireEvent.click(within(helpedBy).getByRole('button', { name: 'Sleep seven hours' }));
    expect(screen.getByRole('heading', { level: 2, name: 'Sleep seven hours' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Open the goal' }));
    expect(getState().route).toMatchObject({ name: 'goal', id: sleep.id });
  });

  it('has nothing to point at with one active goal, and closes back to its node', () => {
    addGoal('healthy', 'Sleep seven hours');
    render(<MapPage />);
    pick('Sleep seven hours');
    expect(screen.getByText('Add another goal to draw an arrow.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Close' }));
    expect(screen.queryByText('Add another goal to draw an arrow.')).toBeNull();
    expect(document.activeElement).toBe(node('Sleep seven hours'));
    // Escape from inside the panel closes it the same way.
    pick('Sleep seven hours');
    fireEvent.keyDown(screen.getByRole('button', { name: 'Close' }), { key: 'Escape' });
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    expect(document.activeElement).toBe(node('Sleep seven hours'));
  });

  it('lets go of a goal that leaves the map', () => {
    const { card } = threeGoals();
    render(<MapPage />);
    pick('Pay off the card');
    act(() => {
      unwrap(removeGoal(card.id));
    });
    expect(screen.queryByRole('button', { name: 'Close' })).toBeNull();
    expect(document.querySelectorAll('.map-node.is-dimmed')).toHaveLength(0);
    expect(document.querySelectorAll('path.map-arrow')).toHaveLength(0);
  });

  it('puts the panel under the picked goal’s layer on a phone', () => {
    threeGoals();
    setWindowWidth(600);
    render(<MapPage />);
    pick('Pay off the card');
    const block = node('Pay off the card').closest('.map-layer-block');
    expect(block?.querySelector('.map-panel h2')?.textContent).toBe('Pay off the card');
  });
});

function ReadOnlyBoard() {
  return <MapBoard answer={useMapPage()} />;
}

describe('the map board without handlers', () => {
  it('shows the links as plain chips, and says so when there are none', () => {
    const { card, sleep } = threeGoals();
    render(<ReadOnlyBoard />);
    expect(screen.getByText('No goal in Me and People yet')).toBeTruthy();
    pick('Sleep seven hours');
    expect(screen.getByText(': the goals this one moves along.', { exact: false })).toBeTruthy();
    expect(screen.queryByRole('group', { name: 'Goals that Sleep seven hours helps' })).toBeNull();
    expect(screen.getByRole('listitem').textContent).toBe('Pay off the card');
    expect(screen.queryByRole('button', { name: 'Open the goal' })).toBeNull();
    pick('Read every day');
    expect(screen.getByText('None yet.')).toBeTruthy();
    expect(helpsOf(sleep.id)).toEqual([card.id]);
  });
});
