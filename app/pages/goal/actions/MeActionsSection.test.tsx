import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { addAction, getState, setSettings, toggleActionDone } from '../../../plan';
import { addGoal, emptyPlan, setToday, unwrap } from '../../home/testing';
import { ActionsOf } from './testing';

beforeEach(() => {
  setToday('2025-03-06');
  emptyPlan();
});

afterEach(() => {
  setToday(null);
});

describe('the Me Actions section', () => {
  it('starts empty with a way to add the first one', () => {
    const goal = addGoal('healthy', 'Feel fit');
    const onAdd = vi.fn();
    render(<ActionsOf goalId={goal.id} onAdd={onAdd} />);
    expect(screen.getByRole('heading', { name: 'Add your first Me Action' })).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Add a Me Action' }));
    expect(onAdd).toHaveBeenCalled();
  });

  it('ticks a habit for today and a task as done, with their lines and names', () => {
    const goal = addGoal('healthy', 'Feel fit');
    const habit = unwrap(addAction(goal.id, { text: 'Stretch', kind: 'habit', repeat: 'weekly' }));
    unwrap(
      addAction(goal.id, {
        text: 'Buy shoes',
        kind: 'task',
        dueDate: '2025-03-07',
        link: 'https://www.shoes.example.com/trail',
      }),
    );
    const onEdit = vi.fn();
    render(<ActionsOf goalId={goal.id} onEdit={onEdit} />);
    expect(screen.getByText('Every week')).toBeTruthy();
    expect(screen.getByText('Due tomorrow')).toBeTruthy();
    const link = screen.getByRole('link', { name: 'shoes.example.com' });
    expect(link.getAttribute('href')).toBe('https://www.shoes.example.com/trail');
    expect(link.getAttribute('target')).toBe('_blank');
    expect(link.getAttribute('rel')).toBe('noopener noreferrer');

    fireEvent.click(screen.getByRole('checkbox', { name: 'Stretch: done today' }));
    expect(getState().data.actions.find((a) => a.id === habit.id)?.doneDates).toEqual([
      '2025-03-06',
    ]);
    expect(screen.getByText('Every week. Done today')).toBeTruthy();
    const task = screen.getByRole('checkbox', { name: 'Buy shoes: done' });
    fireEvent.click(task);
    expect(task.getAttribute('aria-checked')).toBe('true');
    expect(screen.getByText('Done Mar 6')).toBeTruthy();
    expect(screen.getByText('Buy shoes').tagName).toBe('S');

    fireEvent.click(screen.getByRole('button', { name: 'Edit Buy shoes' }));
    expect(onEdit).toHaveBeenCalledWith(expect.stringMatching(/^a/));
  });

  it('names the business term beside the heading only when asked', () => {
    const goal = addGoal('healthy', 'Feel fit');
    unwrap(addAction(goal.id, { text: 'Stretch', kind: 'habit' }));
    unwrap(toggleActionDone(getState().data.actions[0]?.id ?? ''));
    const { unmount } = render(<ActionsOf goalId={goal.id} />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Me Actions');
    unmount();
    unwrap(setSettings({ businessTerms: true }));
    render(<ActionsOf goalId={goal.id} />);
    expect(screen.getByRole('heading', { level: 2 }).textContent).toBe('Me Actions (Initiatives)');
  });
});
