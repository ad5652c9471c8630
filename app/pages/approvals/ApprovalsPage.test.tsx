import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../core';
import { dismissToast, getState, raiseProposals, updateGoal } from '../../plan';
import type { Change, Proposal, ProposalKind } from '../../plan';
import { addGoal, emptyPlan, setToday, setWindowWidth, unwrap } from '../home/testing';
import { ApprovalsPage } from './ApprovalsPage';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-06');
  setWindowWidth(1280);
  emptyPlan();
  // The store outlives a test; so would its toasts.
  for (const shown of getState().toasts) dismissToast(shown.id);
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

// Raised now, so the store's pruning of old proposals leaves them be.
function proposal(
  id: string,
  kind: ProposalKind,
  options: readonly [string, Change][],
  goalId?: string,
): Proposal {
  return {
    id,
    kind,
    title: `Title ${id}`,
    reason: `Reason ${id}`,
    key: `key:${id}`,
    state: 'waiting',
    createdAt: Date.now(),
    options: options.map(([label, change], index) => ({
      id: `${id}o${String(index)}`,
      label,
      change,
    })),
    ...(goalId === undefined ? {} : { goalId }),
  };
}

function walkGoal() {
  const goal = addGoal('healthy', 'Walk more');
  const later = unwrap(call('dates.addDays', { date: goal.endDate, n: 28 }));
  return { goal, later };
}

function courseCorrection(goalId: string, later: string): Proposal {
  return proposal(
    'pC',
    'courseCorrection',
    [
      ['Add a Me Action', { type: 'addAction', goalId, text: 'Walk at lunch', kind: 'task' }],
      ['Move the date', { type: 'moveDate', goalId, endDate: later }],
    ],
    goalId,
  );
}

const nudge = () => proposal('pN', 'checkInNudge', [['Check in now', { type: 'none' }]]);

function evaluate(goalId: string): Proposal {
  return proposal(
    'pE',
    'evaluate',
    [['Open the goal', { type: 'open', route: `goal.${goalId}` }]],
    goalId,
  );
}

const toasts = () => getState().toasts.map((t) => [t.text, t.tone]);
const card = (title: string) => screen.getByRole('article', { name: title });
const stateOf = (id: string) => getState().data.proposals.find((p) => p.id === id)?.state;

function raise(...list: Proposal[]): void {
  unwrap(raiseProposals(list));
}

describe('a proposal card', () => {
  it('approves the picked choice, says what it did and moves it to Earlier', () => {
    const { goal, later } = walkGoal();
    raise(courseCorrection(goal.id, later));
    render(<ApprovalsPage />);
    const shown = card('Title pC');
    const choices = within(shown).getByRole('group', { name: 'Choose one' });
    const first = within(choices).getByRole('radio', { name: 'Add a Me Action Suggested' });
    expect((first as HTMLInputElement).checked).toBe(true);
    fireEvent.click(within(choices).getByRole('radio', { name: 'Move the date' }));
    // The lone waiting proposal leads with the filled button.
    const approve = within(shown).getByRole('button', { name: 'Approve' });
    expect(approve.className).toContain('btn-primary');
    act(() => {
      fireEvent.click(approve);
    });
    expect(getState().data.goals[0]?.endDate).toBe(later);
    const moved = unwrap(call('dates.shortDate', { date: later }));
    expect(toasts()).toEqual([[`End date moved to ${moved}`, 'good']]);
    expect(screen.queryByRole('article', { name: 'Title pC' })).toBeNull();
    expect(screen.getByRole('heading', { name: 'Nothing is waiting.' })).toBeTruthy();
    const toggle = screen.getByRole('button', { name: /^Earlier/ });
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    expect(toggle.textContent).toBe('Earlier1Show');
    fireEvent.click(toggle);
    expect(toggle.textContent).toBe('Earlier1Hide');
    const row = screen.getByText('Title pC').closest('li');
    expect(row?.textContent).toMatch(/^Title pCCourse correctionChose: Move the date.+Approved$/);
  });

  it('keeps the pick while the page redraws around it', () => {
    const { goal, later } = walkGoal();
    raise(courseCorrection(goal.id, later), nudge());
    render(<ApprovalsPage />);
    fireEvent.click(within(card('Title pC')).getByRole('radio', { name: 'Move the date' }));
    act(() => {
      fireEvent.click(within(card('Title pN')).getByRole('button', { name: 'Dismiss' }));
    });
    expect(stateOf('pN')).toBe('dismissed');
    expect(toasts()).toEqual([['Dismissed. Nothing in your plan changed.', 'plain']]);
    const kept = within(card('Title pC')).getByRole('radio', { name: 'Move the date' });
    expect((kept as HTMLInputElement).checked).toBe(true);
  });

  it('reports a change the store refuses and closes the proposal', () => {
    const { goal } = walkGoal();
    // An earlier end date differs, so the card offers it; the store moves dates only later.
    const earlier = unwrap(call('dates.addDays', { date: goal.endDate, n: -7 }));
    raise(
      proposal(
        'pS',
        'courseCorrection',
        [['Move the date', { type: 'moveDate', goalId: goal.id, endDate: earlier }]],
        goal.id,
      ),
    );
    render(<ApprovalsPage />);
    act(() => {
      fireEvent.click(within(card('Title pS')).getByRole('button', { name: 'Approve' }));
    });
    expect(toasts()).toEqual([
      ['Nothing changed. That proposal no longer fits your plan.', 'plain'],
    ]);
    expect(stateOf('pS')).toBe('dismissed');
    expect(getState().data.goals[0]?.endDate).toBe(goal.endDate);
  });

  it('opens the check-in for a nudge, with nothing to toast', () => {
    addGoal('healthy', 'Walk more');
    raise(nudge());
    render(<ApprovalsPage />);
    act(() => {
      fireEvent.click(within(card('Title pN')).getByRole('button', { name: 'Check in now' }));
    });
    expect(getState().checkInFor).toBe('all');
    expect(toasts()).toEqual([]);
    expect(stateOf('pN')).toBe('approved');
  });

  it('offers only Dismiss when nothing fits any more', () => {
    const { goal, later } = walkGoal();
    raise(
      proposal(
        'pX',
        'courseCorrection',
        [['Move the date', { type: 'moveDate', goalId: goal.id, endDate: later }]],
        goal.id,
      ),
    );
    unwrap(updateGoal(goal.id, { endDate: later }));
    render(<ApprovalsPage />);
    const shown = card('Title pX');
    expect(
      within(shown).getByText(
        'This proposal no longer fits your plan, so there is nothing to approve. You can dismiss it.',
      ),
    ).toBeTruthy();
    expect(
      within(shown)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Dismiss']);
  });
});

describe('the approvals page', () => {
  it('approves all but what only opens a screen, counts them and opens the check-in', () => {
    const { goal, later } = walkGoal();
    raise(nudge(), courseCorrection(goal.id, later), evaluate(goal.id));
    render(<ApprovalsPage />);
    expect(screen.getByRole('heading', { level: 2, name: '3 proposals are waiting' })).toBeTruthy();
    // In the order of their kinds, at the level under the banner's.
    expect(screen.getAllByRole('heading', { level: 2 }).map((h) => h.textContent)).toEqual([
      '3 proposals are waiting',
      'Title pE',
      'Title pC',
      'Title pN',
    ]);
    act(() => {
      fireEvent.click(screen.getByRole('button', { name: 'Approve all' }));
    });
    expect(toasts()).toEqual([['Approved 2 proposals', 'good']]);
    expect(getState().checkInFor).toBe('all');
    expect(getState().data.proposals.map((p) => [p.id, p.state])).toEqual([
      ['pN', 'approved'],
      ['pC', 'approved'],
      ['pE', 'waiting'],
    ]);
    expect(screen.getByRole('article', { name: 'Title pE' })).toBeTruthy();
  });

  it.each([
    ['with no goal, starts the plan', false, 'Get started'],
    ['with a goal, opens the check-in', true, 'Check in'],
  ])('when nothing waits %s', (_, withGoal, button) => {
    if (withGoal) addGoal('healthy', 'Walk more');
    render(<ApprovalsPage />);
    expect(screen.getByText('Ostrel speaks up when your plan needs a change.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: button }));
    if (withGoal) expect(getState().checkInFor).toBe('all');
    else expect(getState().route).toEqual({ name: 'start' });
    expect(screen.queryByRole('button', { name: /^Earlier/ })).toBeNull();
  });

  it('puts the cards under "Waiting" when there is no banner', () => {
    const { goal } = walkGoal();
    raise(
      evaluate(goal.id),
      proposal('pR', 'weeklyReview', [['Start the review', { type: 'open', route: 'review' }]]),
    );
    render(<ApprovalsPage />);
    expect(screen.queryByRole('button', { name: 'Approve all' })).toBeNull();
    expect(screen.getByRole('heading', { level: 2, name: 'Waiting' })).toBeTruthy();
    expect(screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent)).toEqual([
      'Title pE',
      'Title pR',
    ]);
    act(() => {
      fireEvent.click(within(card('Title pR')).getByRole('button', { name: 'Start the review' }));
    });
    expect(getState().route).toEqual({ name: 'review' });
  });
});
