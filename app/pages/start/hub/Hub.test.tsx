import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  addGoalFromDraft,
  completeOnboarding,
  getState,
  markScorecardSetUp,
  navigate,
  setProfile,
  startFresh,
  usePlanStore,
  type GoalState,
  type ScorecardId,
} from '../../../plan';
import { call } from '../../../core';
import { StartPage } from '../StartPage';

// A goal from the library, so that it is one the plan takes as it is.
function addGoal(scorecardId: ScorecardId, state: GoalState): void {
  const library = call('goals.library', {});
  if (!library.ok) throw new Error(library.error);
  const goal = library.value.find((g) => g.scorecardId === scorecardId);
  if (goal === undefined) throw new Error(`No library goal in ${scorecardId}`);
  const draft = call('goals.libraryDraft', { id: goal.id });
  if (!draft.ok) throw new Error(draft.error);
  expect(addGoalFromDraft(draft.value, { state }).ok).toBe(true);
}

// A plan past its first run: Healthy Me set up with two active goals and one in Later, and a
// goal already in Money and Me, which is not set up.
beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  act(() => {
    startFresh();
    setProfile({ name: '  Sam Lee' });
    addGoal('healthy', 'active');
    addGoal('healthy', 'active');
    addGoal('healthy', 'later');
    addGoal('money', 'active');
    markScorecardSetUp('healthy');
    completeOnboarding();
    navigate('start');
  });
});

// The start page as the shell shows it, following the route.
function Shown() {
  const route = usePlanStore((state) => state.route);
  return route.name === 'start' ? <StartPage route={route} /> : <p>{route.name}</p>;
}

function card(name: string): HTMLElement {
  return screen.getByRole('article', { name });
}

describe('the hub', () => {
  it('greets by first name and counts the scorecards set up', () => {
    render(<Shown />);
    expect(screen.getByRole('heading', { level: 1, name: 'Getting Started' })).toBeTruthy();
    expect(
      screen.getByText(
        'Your plan is up and running, Sam. Add the other scorecards when you are ready. Each one takes about five minutes.',
      ),
    ).toBeTruthy();
    const progress = screen.getByRole('region', { name: 'Setup progress' });
    expect(
      within(progress).getByRole('img', { name: '1 of 4 scorecards set up' }).textContent,
    ).toBe('1/4');
    expect(within(progress).getByText('1 of 4 scorecards set up')).toBeTruthy();
    expect(
      within(progress).getByText(
        'Balance is the goal: a plan works best when all four sides of your life are in it.',
      ),
    ).toBeTruthy();
    expect(screen.getByRole('region', { name: 'About me' })).toBeTruthy();
  });

  it('shows a set-up scorecard ready, with its goals, and the others waiting to be set up', () => {
    render(<Shown />);
    const headings = within(screen.getByRole('region', { name: 'The four scorecards' }))
      .getAllByRole('heading', { level: 3 })
      .map((h) => h.textContent);
    expect(headings).toEqual(['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me']);

    const healthy = card('Healthy Me');
    expect(within(healthy).getByText('Ready')).toBeTruthy();
    expect(within(healthy).getByText('Am I taking care of myself?')).toBeTruthy();
    expect(within(healthy).getByText('2 active goals, 1 in Later')).toBeTruthy();
    expect(within(healthy).queryByRole('button', { name: /^Set up/ })).toBeNull();
    // No check-in yet: the badge says so rather than showing a score.
    expect(healthy.querySelector('.face-badge')).not.toBeNull();

    const money = card('Money and Me');
    expect(within(money).getByText('Not set up yet')).toBeTruthy();
    expect(
      within(money).getByText(
        'Earn, spend and save. You already have 1 goal here. Setting it up adds the check-up and example people.',
      ),
    ).toBeTruthy();
    expect(within(money).queryByRole('button', { name: 'Open Money and Me' })).toBeNull();
    expect(
      within(card('A Better Me')).getByText(
        'Learn, work and purpose. Ten quick statements, three example people, and your goals in order.',
      ),
    ).toBeTruthy();

    // Only the first scorecard not set up gets the main button.
    const setUpButtons = screen.getAllByRole('button', { name: /^Set up / });
    expect(setUpButtons.map((b) => [b.textContent, b.classList.contains('btn-primary')])).toEqual([
      ['Set up Me and People', true],
      ['Set up Money and Me', false],
      ['Set up A Better Me', false],
    ]);
  });

  it.each([
    ['Go to Home', { name: 'home' }],
    ['Open Healthy Me', { name: 'scorecard', id: 'healthy' }],
    ['Add a goal to Healthy Me', { name: 'newGoal', id: 'healthy' }],
    ['Set up Me and People', { name: 'start', id: 'people' }],
    ['Set up A Better Me', { name: 'start', id: 'better' }],
  ])('"%s" leads to its page', (button, route) => {
    render(<Shown />);
    fireEvent.click(screen.getByRole('button', { name: button }));
    expect(getState().route).toEqual(route);
  });

  it('greets without a comma when there is no name, and says when all four are set up', () => {
    act(() => {
      setProfile({ name: '   ' });
      for (const id of ['people', 'money', 'better'] as const) markScorecardSetUp(id);
    });
    render(<Shown />);
    expect(
      screen.getByText('All four scorecards are set up. Your whole life is on one screen now.'),
    ).toBeTruthy();
    expect(screen.getByRole('img', { name: '4 of 4 scorecards set up' })).toBeTruthy();
    expect(
      screen.getByText('Nice work. Check in as you go and Tovrika keeps the score.'),
    ).toBeTruthy();
    expect(screen.queryByRole('button', { name: /^Set up / })).toBeNull();
    expect(within(card('Money and Me')).getByText('1 active goal')).toBeTruthy();
  });

  it('scrolls to the top when it shows', () => {
    const scrolled = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    scrolled.mockClear();
    render(<Shown />);
    expect(scrolled).toHaveBeenCalledWith(0, 0);
  });
});
