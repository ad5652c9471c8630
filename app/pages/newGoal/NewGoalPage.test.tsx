import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../core';
import {
  addGoalFromDraft,
  getState,
  navigate,
  startFresh,
  usePlanStore,
  type ScorecardId,
} from '../../plan';
import { NewGoalPage } from './NewGoalPage';

function unwrap<T>(result: { ok: true; value: T } | { ok: false; error: string }): T {
  if (!result.ok) throw new Error(result.error);
  return result.value;
}

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  Element.prototype.scrollIntoView = vi.fn();
  unwrap(call('dates.setTodayOverride', { date: '2025-03-04' }));
  act(() => {
    startFresh();
  });
});

afterEach(() => {
  unwrap(call('dates.setTodayOverride', { date: null }));
});

// The builder as the shell shows it, following the route.
function Shown() {
  const route = usePlanStore((state) => state.route);
  return route.name === 'newGoal' ? <NewGoalPage route={route} /> : <p>{route.name}</p>;
}

function open(scorecardId?: ScorecardId) {
  act(() => {
    navigate('newGoal', scorecardId);
  });
  render(<Shown />);
}

function sentenceField(): HTMLInputElement {
  return screen.getByRole('textbox', { name: 'Say it in a sentence' });
}

function nameField(): HTMLInputElement {
  return screen.getByRole('textbox', { name: /^Goal/ });
}

function draft(sentence: string) {
  fireEvent.change(sentenceField(), { target: { value: sentence } });
  fireEvent.click(screen.getByRole('button', { name: 'Draft it' }));
}

function toasts(): string[] {
  return getState().toasts.map((t) => t.text);
}

describe('the start tile', () => {
  it('drafts the whole card from a sentence and says where it came from', () => {
    open('healthy');
    draft('Walk 10,000 steps a day');
    expect(nameField().value).not.toBe('');
    const status = screen.getByText(/Ostrel drafted this card from your sentence/);
    expect(status.getAttribute('role')).toBe('status');
    const measures = screen.getByRole('group', { name: /How I'll know/ });
    expect(within(measures).getByText('Steps per day')).toBeTruthy();
    expect(within(measures).getByText('10,000 steps per day')).toBeTruthy();
    // The drafted card is complete, so its editor is closed until "Change" opens it.
    expect(within(measures).queryByRole('combobox')).toBeNull();
    fireEvent.click(within(measures).getByRole('button', { name: 'Change Steps per day' }));
    expect(within(measures).getByRole('combobox')).toBeTruthy();
    expect(within(measures).getByRole('button', { name: 'Close Steps per day' })).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Every day' }).getAttribute('aria-pressed')).toBe(
      'true',
    );
  });

  it('refuses an empty sentence until there is text, and examples only fill the field', () => {
    open('people');
    fireEvent.click(screen.getByRole('button', { name: 'Draft it' }));
    const message = 'Type what you want to do first, like "I want to walk more".';
    expect(screen.getByText(message)).toBeTruthy();
    expect(nameField().value).toBe('');
    fireEvent.click(screen.getByRole('button', { name: 'Call Mom twice a week' }));
    expect(screen.queryByText(message)).toBeNull();
    expect(sentenceField().value).toBe('Call Mom twice a week');
    expect(nameField().value).toBe('');
  });

  it('keeps a typed why when the sentence brings none', () => {
    open('healthy');
    fireEvent.change(screen.getByRole('textbox', { name: /My why/ }), {
      target: { value: 'For my knees' },
    });
    draft('Walk 10,000 steps a day');
    expect(screen.getByRole('textbox', { name: /My why/ })).toHaveProperty('value', 'For my knees');
  });
});

describe('saving', () => {
  it('counts what is missing, focuses the first field and saves nothing', async () => {
    open('healthy');
    const form = screen.getByRole('group', { name: /How I'll know/ });
    fireEvent.change(within(form).getByRole('combobox'), { target: { value: 'howMuch' } });
    fireEvent.change(within(form).getByRole('textbox', { name: /How I'll know/ }), {
      target: { value: 'Steps' },
    });
    fireEvent.change(within(form).getByRole('textbox', { name: 'My target, a number' }), {
      target: { value: '7000' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Save goal' }));
    expect(screen.getByText('2 things above still need filling in.')).toBeTruthy();
    expect(nameField().getAttribute('aria-invalid')).toBe('true');
    const unit = within(form).getByRole('textbox', { name: 'Unit' });
    expect(unit.getAttribute('aria-invalid')).toBe('true');
    const unitProblem = document.getElementById(unit.getAttribute('aria-describedby') ?? '');
    expect(unitProblem?.textContent).toBe('Add a unit, like days or minutes.');
    await waitFor(() => {
      expect(document.activeElement).toBe(nameField());
    });
    expect(getState().data.goals).toHaveLength(0);
  });

  it('saves a complete card as a goal and opens its page', () => {
    open('healthy');
    draft('Walk 10,000 steps a day');
    fireEvent.click(screen.getByRole('button', { name: 'Save goal' }));
    const goals = getState().data.goals;
    expect(goals).toHaveLength(1);
    expect(getState().route).toEqual({ name: 'goal', id: goals[0]?.id });
    expect(toasts()).toContain('Goal saved');
    expect(getState().data.measures.map((m) => m.label)).toEqual(['Steps per day']);
  });

  it('warns that a full scorecard puts the goal in Later, and says so when it does', () => {
    const library = unwrap(call('goals.library', {}));
    for (const goal of library.filter((g) => g.scorecardId === 'money').slice(0, 6)) {
      act(() => {
        unwrap(addGoalFromDraft(unwrap(call('goals.libraryDraft', { id: goal.id }))));
      });
    }
    open('money');
    expect(getState().data.goals).toHaveLength(6);
    const moneyName = 'Money and Me';
    expect(
      screen.getByText(
        `Six goals are already active in ${moneyName}, so this one will be saved to Later.`,
      ),
    ).toBeTruthy();
    draft('Save 50 dollars every week');
    fireEvent.click(screen.getByRole('button', { name: 'Save goal' }));
    expect(toasts()).toContain(`Saved to Later. Six goals are already active in ${moneyName}.`);
    expect(getState().data.goals.at(-1)?.state).toBe('later');
  });

  it('goes back to the scorecard it was opened for, or to the plans page', () => {
    open('better');
    fireEvent.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(getState().route).toEqual({ name: 'scorecard', id: 'better' });
    act(() => {
      navigate('newGoal');
    });
    fireEvent.click(within(screen.getByRole('navigation', { name: 'Back' })).getByRole('link'));
    expect(getState().route).toEqual({ name: 'plans' });
  });
});
