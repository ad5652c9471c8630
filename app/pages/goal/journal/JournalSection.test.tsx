import { fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { addJournal, getState } from '../../../plan';
import { addGoal, emptyPlan, setToday, unwrap } from '../../home/testing';
import { JournalOf } from '../actions/testing';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-06');
  emptyPlan();
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

describe('the journal section', () => {
  it('cannot save a blank entry and saves a trimmed one for today', () => {
    const goal = addGoal('healthy', 'Feel fit');
    render(<JournalOf goalId={goal.id} />);
    const field = screen.getByRole('textbox', { name: 'Write a journal entry about this goal' });
    const save = screen.getByRole('button', { name: 'Save entry' });
    expect(save.hasAttribute('disabled')).toBe(true);
    fireEvent.change(field, { target: { value: '   \n ' } });
    expect(save.hasAttribute('disabled')).toBe(true);
    fireEvent.change(field, { target: { value: '  Walked before work.  ' } });
    fireEvent.click(save);
    expect(getState().data.journal[0]).toMatchObject({
      text: 'Walked before work.',
      goalId: goal.id,
      date: '2025-03-06',
    });
    expect((field as HTMLTextAreaElement).value).toBe('');
    expect(getState().toasts.at(-1)).toMatchObject({ text: 'Entry saved', tone: 'good' });
    expect(screen.getByText('Walked before work.')).toBeTruthy();
    expect(screen.getByText('Today')).toBeTruthy();
  });

  it('shows entries newest first with their mood, and opens Me Notes', () => {
    const goal = addGoal('healthy', 'Feel fit');
    unwrap(addJournal({ text: 'Older', goalId: goal.id, date: '2025-03-05', mood: 2 }));
    unwrap(addJournal({ text: 'Newer', goalId: goal.id, date: '2025-03-06', mood: 3 }));
    render(<JournalOf goalId={goal.id} />);
    const texts = [...document.querySelectorAll('.journal-entry-text')].map((p) => p.textContent);
    expect(texts).toEqual(['Newer', 'Older']);
    expect(screen.getByRole('img', { name: 'Mood: Okay' })).toBeTruthy();
    expect(screen.getByText('Felt low')).toBeTruthy();
    expect(screen.getByText('Yesterday')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: 'Open Me Notes' }));
    expect(getState().route.name).toBe('notes');
  });
});
