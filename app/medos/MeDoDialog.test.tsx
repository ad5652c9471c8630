import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { addGoal, emptyPlan, setToday, unwrap } from '../pages/home/testing';
import { addMeDo, getState, setGoalState, type MeDo } from '../plan';
import { MeDoDialog } from './MeDoDialog';

beforeEach(() => {
  setToday('2025-03-06');
  emptyPlan();
});

afterEach(() => {
  cleanup();
  setToday(null);
});

function open(request: { id?: string } = {}) {
  const onClose = vi.fn();
  render(<MeDoDialog request={request} onClose={onClose} />);
  return onClose;
}

const box = (name: string) => screen.getByRole('textbox', { name });
const type = (name: string, value: string) => {
  fireEvent.change(box(name), { target: { value } });
};
const save = () => {
  fireEvent.click(screen.getByRole('button', { name: 'Save Me Do' }));
};
const meDos = (): readonly MeDo[] => getState().data.meDos;
const toasts = () => getState().toasts.map((t) => [t.text, t.tone]);

describe('the Me Do dialog', () => {
  it('says what is wrong only once saving was tried, and follows the fields from then on', () => {
    const onClose = open();
    expect(screen.queryByRole('alert')).toBeNull();
    type('To do for me', '   ');
    fireEvent.change(screen.getByLabelText('Start date'), { target: { value: '2025-03-10' } });
    fireEvent.change(screen.getByLabelText('Due date'), { target: { value: '2025-03-08' } });
    save();
    expect(screen.getAllByRole('alert').map((a) => a.textContent)).toEqual([
      'Say what needs doing, then save.',
      'The due date is before the start date. Move one of them, then save.',
    ]);
    expect(document.activeElement).toBe(box('To do for me'));
    type('To do for me', 'Book the exam');
    expect(screen.getAllByRole('alert')).toHaveLength(1);
    expect(screen.getByLabelText('Due date').getAttribute('aria-invalid')).toBe('true');
    save();
    expect(document.activeElement).toBe(screen.getByLabelText('Due date'));
    expect(meDos()).toHaveLength(0);
    fireEvent.change(screen.getByLabelText('Due date'), { target: { value: '2025-03-10' } });
    expect(screen.queryByRole('alert')).toBeNull();
    save();
    expect(onClose).toHaveBeenCalled();
    expect(meDos()[0]).toMatchObject({
      item: 'Book the exam',
      start: '2025-03-10',
      due: '2025-03-10',
    });
  });

  it('adds a Me Do trimmed, with the goal picked and its scorecard chosen', () => {
    addGoal('money', 'Build a cushion');
    open();
    expect(screen.queryByRole('button', { name: 'Remove' })).toBeNull();
    type('To do for me', '  Move $20 to savings  ');
    type('Why it matters', '   ');
    fireEvent.click(screen.getByRole('button', { name: 'Healthy Me' }));
    const goal = getState().data.goals[0];
    fireEvent.change(screen.getByRole('combobox'), { target: { value: goal?.id } });
    save();
    expect(meDos()[0]).toMatchObject({
      item: 'Move $20 to savings',
      scorecards: ['healthy', 'money'],
      goalId: goal?.id,
      priority: 5,
    });
    expect(meDos()[0]).not.toHaveProperty('motivation');
    expect(toasts()).toContainEqual(['Me Do added', 'good']);
  });

  it('keeps the link to a goal moved to Later, and clears a why emptied on an edit', () => {
    const goal = addGoal('healthy', 'Walk more');
    const meDo = unwrap(
      addMeDo({
        item: 'Buy shoes',
        goalId: goal.id,
        motivation: 'Sore feet',
        scorecards: ['healthy'],
      }),
    );
    unwrap(setGoalState(goal.id, 'later'));
    open({ id: meDo.id });
    expect(screen.getByRole('heading', { name: 'Edit Me Do' })).toBeDefined();
    expect(screen.getByRole('option', { name: 'Walk more' })).toBeDefined();
    expect(
      screen.getByText('You have no active goals yet. A Me Do can stand on its own.'),
    ).toBeDefined();
    type('Why it matters', '');
    save();
    expect(meDos()[0]?.goalId).toBe(goal.id);
    expect(meDos()[0]).not.toHaveProperty('motivation');
    expect(toasts()).toContainEqual(['Me Do saved', 'plain']);
  });
});
