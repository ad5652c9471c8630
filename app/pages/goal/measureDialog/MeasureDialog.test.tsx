import { fireEvent, render, screen, within } from '@testing-library/react';
import { act } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getState } from '../../../plan';
import type { DraftMeasure } from '../../../plan';
import {
  addGoal,
  addMeasureTo,
  backToTheClock,
  freshDay,
  measureIds,
  toastsShown,
  walked,
} from '../progress/testing';
import { MeasureDialog } from './MeasureDialog';

const rested: DraftMeasure = {
  kind: 'howItFeels',
  role: 'get',
  label: 'How rested I feel',
  unit: 'rating',
  period: 'week',
  target: 80,
};

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  freshDay();
});

afterEach(() => {
  vi.useRealTimers();
  backToTheClock();
});

function open(goalId: string, measureId?: string) {
  const onClose = vi.fn();
  render(
    <MeasureDialog
      goalId={goalId}
      {...(measureId !== undefined && { measureId })}
      onClose={onClose}
    />,
  );
  return { onClose, dialog: screen.getByRole('dialog') };
}

function foot(dialog: HTMLElement): HTMLElement {
  const found = dialog.querySelector<HTMLElement>('.dialog-foot');
  if (found === null) throw new Error('The dialog has no foot');
  return found;
}

function measureOf(id: string) {
  return getState().data.measures.find((m) => m.id === id);
}

describe('adding a way to know', () => {
  it('shows the problems and saves nothing while the form is not complete', () => {
    const goal = addGoal();
    const { dialog, onClose } = open(goal.id);
    expect(within(dialog).getByRole('heading', { name: 'Add another way to know' })).toBeTruthy();
    expect(screen.queryByText(/Say what you will count/)).toBeNull();
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add to goal' }));
    expect(screen.getByText('Say what you will count, like "Days I exercised".')).toBeTruthy();
    expect(measureIds(goal.id)).toHaveLength(1);
    expect(onClose).not.toHaveBeenCalled();
    expect(toastsShown()).toEqual([]);
  });

  it('starts as a feeling that is a result, and adds it to the goal', () => {
    const goal = addGoal();
    const { dialog, onClose } = open(goal.id);
    const kind = within(dialog).getByRole<HTMLSelectElement>('combobox', {
      name: 'What kind of number is it?',
    });
    expect(kind.value).toBe('howItFeels');
    expect(
      within(dialog).getByRole('button', { name: 'What I get' }).getAttribute('aria-pressed'),
    ).toBe('true');
    fireEvent.change(within(dialog).getByRole('textbox', { name: "How I'll know" }), {
      target: { value: 'How rested I feel' },
    });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Add to goal' }));
    const [, added] = measureIds(goal.id);
    expect(measureOf(added ?? '')).toMatchObject({
      kind: 'howItFeels',
      role: 'get',
      label: 'How rested I feel',
      unit: 'rating',
      target: 80,
    });
    expect(toastsShown()).toEqual([['Added to this goal', 'good']]);
    expect(onClose).toHaveBeenCalledOnce();
  });
});

describe('changing a way to know', () => {
  it('locks its kind and role, and saves the change', () => {
    const goal = addGoal([walked, rested]);
    const [walks] = measureIds(goal.id);
    const { dialog, onClose } = open(goal.id, walks);
    expect(within(dialog).getByRole('heading', { name: "Edit how I'll know" })).toBeTruthy();
    expect(within(dialog).getByText('Days I walked')).toBeTruthy();
    expect(within(dialog).queryByRole('combobox')).toBeNull();
    expect(within(dialog).queryByRole('button', { name: 'What I get' })).toBeNull();
    const locked = dialog.querySelector<HTMLElement>('.measure-locked');
    expect(locked?.textContent).toContain('How often');
    expect(locked?.textContent).toContain('What I do');
    expect(
      within(dialog).getByText(
        'Earlier weeks are scored against the target as it is now, so a change here moves past faces too.',
      ),
    ).toBeTruthy();
    fireEvent.change(within(dialog).getByRole('textbox', { name: 'My target, a number' }), {
      target: { value: '5' },
    });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save changes' }));
    expect(measureOf(walks ?? '')?.target).toBe(5);
    expect(toastsShown()).toEqual([['Saved', 'good']]);
    expect(onClose).toHaveBeenCalledOnce();
  });

  it('keeps a change with a problem open and unsaved', () => {
    const goal = addGoal([walked, rested]);
    const [walks] = measureIds(goal.id);
    const { dialog, onClose } = open(goal.id, walks);
    fireEvent.change(within(dialog).getByRole('textbox', { name: 'My target, a number' }), {
      target: { value: '9' },
    });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save changes' }));
    expect(screen.getByText('A week has seven days. Pick 7 or fewer.')).toBeTruthy();
    expect(measureOf(walks ?? '')?.target).toBe(4);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('clears the start of a limit of zero raised to a real limit', () => {
    const goal = addGoal();
    const drinks = addMeasureTo(goal.id, {
      kind: 'stayUnder',
      role: 'do',
      label: 'Drinks',
      unit: 'drinks',
      period: 'week',
      target: 0,
      start: 6,
    });
    const { dialog } = open(goal.id, drinks);
    fireEvent.change(within(dialog).getByRole('textbox', { name: 'The most I want to allow' }), {
      target: { value: '3' },
    });
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save changes' }));
    const saved = measureOf(drinks);
    expect(saved?.target).toBe(3);
    expect(saved && 'start' in saved).toBe(false);
  });
});

describe('removing a way to know', () => {
  it.each([
    [
      'the only way to know',
      [walked],
      'A goal needs at least one way to know how it is going, so this one stays.',
    ],
    [
      'the only thing to do',
      [walked, rested],
      'This is the only What I do on this goal. Add another before removing it, so there is always something you can act on.',
    ],
  ])('is refused for %s', (_, measures, hint) => {
    const goal = addGoal(measures);
    const [first] = measureIds(goal.id);
    const { dialog } = open(goal.id, first);
    expect(within(foot(dialog)).getByText(hint)).toBeTruthy();
    expect(within(dialog).queryByRole('button', { name: 'Remove' })).toBeNull();
  });

  it('asks twice, then removes it with a toast', () => {
    const goal = addGoal([walked, rested]);
    const [walks, feel] = measureIds(goal.id);
    const { dialog, onClose } = open(goal.id, feel);
    fireEvent.click(within(foot(dialog)).getByRole('button', { name: 'Remove' }));
    expect(measureIds(goal.id)).toHaveLength(2);
    fireEvent.click(
      within(foot(dialog)).getByRole('button', { name: 'Remove it and its check-ins' }),
    );
    expect(measureIds(goal.id)).toEqual([walks]);
    expect(toastsShown()).toEqual([['Removed', 'plain']]);
    expect(onClose).toHaveBeenCalledOnce();
  });

  it('takes back the second press once the moment has passed', () => {
    const goal = addGoal([walked, rested]);
    const [, feel] = measureIds(goal.id);
    const { dialog } = open(goal.id, feel);
    fireEvent.click(within(foot(dialog)).getByRole('button', { name: 'Remove' }));
    act(() => {
      vi.advanceTimersByTime(4000);
    });
    expect(within(foot(dialog)).getByRole('button', { name: 'Remove' })).toBeTruthy();
    expect(measureIds(goal.id)).toHaveLength(2);
  });
});
