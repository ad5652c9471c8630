import { cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../../core';
import { addAction, addGoalFromDraft, getState, removeAction } from '../../../plan';
import type { Goal, MeAction } from '../../../plan';
import { emptyPlan, setToday, unwrap } from '../../home/testing';
import { MeActionDialog } from './MeActionDialog';

function libraryGoal(id: string): Goal {
  return unwrap(addGoalFromDraft(unwrap(call('goals.libraryDraft', { id }))));
}

function actionsOf(goalId: string): readonly MeAction[] {
  return getState().data.actions.filter((a) => a.goalId === goalId);
}

let goal: Goal;

beforeEach(() => {
  setToday('2025-03-06');
  emptyPlan();
  goal = libraryGoal('h-move-4-days');
  // The library goal arrives with its first step; each test starts from none.
  for (const action of actionsOf(goal.id)) unwrap(removeAction(action.id));
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

function open(actionId?: string) {
  const onClose = vi.fn();
  render(
    <MeActionDialog
      goalId={goal.id}
      {...(actionId !== undefined && { actionId })}
      onClose={onClose}
    />,
  );
  return onClose;
}

const textBox = () => screen.getByRole('textbox', { name: 'What will I do?' });
const linkBox = () => screen.getByRole('textbox', { name: 'Link, if it helps' });

describe('the Me Action dialog', () => {
  it.each([
    {
      name: 'empty text',
      text: '   ',
      link: '',
      problem: 'Say what the step is, like "Lay out workout clothes the night before".',
    },
    {
      name: 'bad link',
      text: 'Stretch',
      link: 'localhost',
      problem:
        'That does not look like a web address. Try one like https://example.com/page, or leave it empty.',
    },
  ])('shows the problem and saves nothing: $name', ({ text, link, problem }) => {
    const onClose = open();
    fireEvent.change(textBox(), { target: { value: text } });
    fireEvent.change(linkBox(), { target: { value: link } });
    expect(screen.queryByText(problem)).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Add Me Action' }));
    expect(screen.getByText(problem)).toBeTruthy();
    expect(actionsOf(goal.id)).toHaveLength(0);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('adds a trimmed habit with its link normalised and no due date, on Enter', () => {
    const onClose = open();
    expect(screen.getByRole('dialog', { name: 'Add a Me Action' })).toBeTruthy();
    expect(screen.getByText('Get regular exercise')).toBeTruthy();
    fireEvent.change(textBox(), { target: { value: '  Stretch after work ' } });
    fireEvent.change(screen.getByLabelText('Due date, if it has one'), {
      target: { value: '2025-03-09' },
    });
    const kind = screen.getByRole('group', { name: 'A one-time task or a habit' });
    fireEvent.click(within(kind).getByRole('button', { name: 'A habit I repeat' }));
    const often = screen.getByRole('group', { name: 'How often the habit repeats' });
    fireEvent.click(within(often).getByRole('button', { name: 'Every week' }));
    fireEvent.change(linkBox(), { target: { value: ' www.YouTube.com/stretch ' } });
    expect(linkBox().getAttribute('inputmode')).toBe('url');
    expect(linkBox().getAttribute('autocapitalize')).toBe('off');
    fireEvent.keyDown(textBox(), { key: 'Enter' });
    const [saved] = actionsOf(goal.id);
    expect(saved).toMatchObject({
      text: 'Stretch after work',
      kind: 'habit',
      repeat: 'weekly',
      link: 'https://www.youtube.com/stretch',
    });
    expect(saved?.dueDate).toBeUndefined();
    expect(saved?.note).toBeUndefined();
    expect(getState().toasts.at(-1)).toMatchObject({ text: 'Me Action added', tone: 'good' });
    expect(onClose).toHaveBeenCalled();
  });

  it('offers ideas only when adding, pressed while they are the text', () => {
    unwrap(addAction(goal.id, { text: 'Put my walking shoes by the front door', kind: 'habit' }));
    open();
    const ideas = screen.getByRole('group', { name: 'Ideas for this goal' });
    const chips = within(ideas).getAllByRole('button');
    expect(chips.map((chip) => chip.textContent)).toEqual([
      'Take a 10 minute walk after lunch',
      'Take the stairs once today',
    ]);
    fireEvent.click(within(ideas).getByRole('button', { name: 'Take the stairs once today' }));
    expect((textBox() as HTMLInputElement).value).toBe('Take the stairs once today');
    expect(
      within(ideas)
        .getByRole('button', { name: 'Take the stairs once today' })
        .getAttribute('aria-pressed'),
    ).toBe('true');
    fireEvent.change(textBox(), { target: { value: 'Take the stairs once today!' } });
    expect(
      within(ideas)
        .getByRole('button', { name: 'Take the stairs once today' })
        .getAttribute('aria-pressed'),
    ).toBe('false');
    cleanup();
    open(actionsOf(goal.id)[0]?.id);
    expect(screen.getByRole('dialog', { name: 'Edit Me Action' })).toBeTruthy();
    expect(screen.queryByRole('group', { name: 'Ideas for this goal' })).toBeNull();
  });

  it('saves an edit, clearing what the new kind does not keep', () => {
    const made = unwrap(
      addAction(goal.id, { text: 'Walk', kind: 'habit', repeat: 'weekly', note: 'Old note' }),
    );
    const onClose = open(made.id);
    const kind = screen.getByRole('group', { name: 'A one-time task or a habit' });
    fireEvent.click(within(kind).getByRole('button', { name: 'A one-time task' }));
    fireEvent.change(screen.getByRole('textbox', { name: 'Note, if it helps' }), {
      target: { value: '  ' },
    });
    fireEvent.click(screen.getByRole('button', { name: 'Save changes' }));
    const [saved] = actionsOf(goal.id);
    expect(saved).toMatchObject({ id: made.id, text: 'Walk', kind: 'task' });
    expect(saved?.repeat).toBeUndefined();
    expect(saved?.note).toBeUndefined();
    expect(getState().toasts.at(-1)).toMatchObject({ text: 'Saved', tone: 'good' });
    expect(onClose).toHaveBeenCalled();
  });

  it('removes only on the second press', () => {
    const made = unwrap(addAction(goal.id, { text: 'Walk', kind: 'task' }));
    const onClose = open(made.id);
    fireEvent.click(screen.getByRole('button', { name: 'Remove' }));
    expect(actionsOf(goal.id)).toHaveLength(1);
    fireEvent.click(screen.getByRole('button', { name: 'Remove this Me Action' }));
    expect(actionsOf(goal.id)).toHaveLength(0);
    expect(getState().toasts.at(-1)).toMatchObject({ text: 'Me Action removed' });
    expect(onClose).toHaveBeenCalled();
  });
});
