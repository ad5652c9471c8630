import { act, fireEvent, render, screen } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../../core';
import { addGoalFromDraft, getState, setAssessment, setProfile, startFresh } from '../../../plan';
import { Flow } from './Flow';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  call('dates.setTodayOverride', { date: '2025-03-04' });
  act(() => {
    startFresh();
  });
});

function show(onExit = vi.fn()) {
  render(<Flow scorecardId="healthy" firstRun onExit={onExit} />);
  return onExit;
}

function press(name: string | RegExp): void {
  fireEvent.click(screen.getByRole('button', { name }));
}

function controls(): HTMLElement {
  return screen.getByRole('group', { name: 'Step controls' });
}

// The first goal card's Keep button.
function keepFirst(): void {
  const [keep] = screen.getAllByRole('button', { name: /^Keep/ });
  if (keep === undefined) throw new Error('No goal to keep');
  fireEvent.click(keep);
}

function libraryDraft(id: string) {
  const draft = call('goals.libraryDraft', { id });
  if (!draft.ok) throw new Error(draft.error);
  return draft.value;
}

describe('the first run', () => {
  it('asks for a name before it moves on, and puts the focus in the name field', () => {
    const onExit = show();
    expect(screen.getByRole('heading', { level: 1, name: 'For My Eyes Only' })).toBeTruthy();
    // On the first step Back leaves, and says where to.
    press('Back to Home');
    expect(onExit).toHaveBeenCalledOnce();
    act(() => {
      setProfile({ name: '  ' });
    });
    press(/Continue/);
    expect(
      screen.getByText('Add your name to continue. It is the only thing this step needs.'),
    ).toBeTruthy();
    expect(document.activeElement?.id).toBe('start-name-input');
    act(() => {
      setProfile({ name: 'Sam' });
    });
    press(/Continue/);
    expect(screen.getByRole('heading', { level: 1, name: 'Get to know me' })).toBeTruthy();
    expect(document.activeElement).toBe(screen.getByRole('heading', { level: 1 }));
    expect(controls().textContent).toContain('Skip for now');
  });

  it('holds Continue on "Borrow goals" until a goal is kept, then finishes with the plan ready', () => {
    act(() => {
      setProfile({ name: 'Sam' });
      setAssessment('s-h-01', 5);
    });
    show();
    expect(
      screen.getByRole('heading', { level: 1, name: 'Borrow goals from example people' }),
    ).toBeTruthy();
    press(/Continue/);
    expect(screen.getByText('Keep at least one goal to continue.')).toBeTruthy();
    keepFirst();
    expect(controls().textContent).toContain('1 kept');
    press(/Continue/);
    expect(screen.getByRole('heading', { level: 1, name: 'Choose and rank' })).toBeTruthy();
    expect(controls().textContent).toContain('1 active');
    press(/Start my plan/);
    const state = getState();
    expect(state.data.goals).toHaveLength(1);
    expect(state.data.goals[0]?.state).toBe('active');
    expect(state.data.profile.onboardingDone).toBe(true);
    expect(state.data.profile.scorecardsSetUp).toEqual(['healthy']);
    expect(state.toasts.map((t) => t.text)).toContain('Your plan is ready');
    expect(state.route.name).toBe('home');
  });

  it('sends kept goals to Later when a setup finds the scorecard full', () => {
    act(() => {
      for (const id of [
        'm-track-spending',
        'm-simple-budget',
        'm-save-every-week',
        'm-eating-out-limit',
        'm-trim-subscriptions',
        'm-pause-before-buying',
      ]) {
        addGoalFromDraft(libraryDraft(id), { state: 'active' });
      }
    });
    render(<Flow scorecardId="money" firstRun={false} onExit={vi.fn()} />);
    press(/Continue/);
    keepFirst();
    press(/Continue/);
    expect(controls().textContent).toContain('0 active, 1 in Later');
    press(/Finish setting up Money and Me/);
    const later = getState().data.goals.filter((goal) => goal.state === 'later');
    expect(later).toHaveLength(1);
    expect(getState().toasts.map((t) => t.text)).toContain('Money and Me is set up');
  });
});
