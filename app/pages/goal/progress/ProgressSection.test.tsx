import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkIn, getState } from '../../../plan';
import { useGoalPage } from '../useGoalPage';
import { ProgressSection } from './ProgressSection';
import { addGoal, backToTheClock, freshDay, today, toastsShown, unwrap, walked } from './testing';

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  freshDay();
});

afterEach(() => {
  vi.useRealTimers();
  backToTheClock();
});

// The section as the goal page draws it, from the page's answer for the plan as it stands.
function Shown({ goalId }: { readonly goalId: string }) {
  const answer = useGoalPage(goalId);
  return answer === null ? null : <ProgressSection goalId={goalId} progress={answer.progress} />;
}

const booked = {
  kind: 'doneOrNot',
  role: 'do',
  label: 'Trip booked',
  unit: 'done',
  period: 'week',
  target: 1,
} as const;

describe('the progress section', () => {
  it('marks a one-time thing done for today', () => {
    const goal = addGoal([booked]);
    render(<Shown goalId={goal.id} />);
    const block = screen.getByRole('article', { name: 'Trip booked' });
    expect(within(block).getByText('Not done yet, 26 days left')).toBeTruthy();
    expect(within(block).getByText('Done by Mar 31')).toBeTruthy();
    fireEvent.click(within(block).getByRole('button', { name: 'Mark as done' }));
    expect(toastsShown()).toEqual([['Marked as done', 'good']]);
    expect(getState().data.checkIns.map((c) => [c.date, c.value])).toEqual([[today, 1]]);
    expect(within(block).getByText('Done on Mar 5')).toBeTruthy();
    expect(within(block).queryByRole('button', { name: 'Mark as done' })).toBeNull();
  });

  it('says when a chart has no week to show yet, and drops the sentence once it has', () => {
    const goal = addGoal([walked]);
    const { unmount } = render(<Shown goalId={goal.id} />);
    const empty = 'No check-in yet in these weeks. The line starts with your first full week.';
    expect(screen.getByText(empty)).toBeTruthy();
    expect(
      screen.getByRole('img', {
        name: /^Days I walked for each of the last 12 weeks, with my target\. 4 days per week\./,
      }),
    ).toBeTruthy();
    unmount();
    const [walks] = getState().data.measures.map((m) => m.id);
    unwrap(checkIn(walks ?? '', 1, '2025-02-25'));
    render(<Shown goalId={goal.id} />);
    expect(screen.queryByText(empty)).toBeNull();
    // The grid's numbers are the core's words for them, looked up by the chart.
    const chart = screen.getByRole('img', { name: /Days I walked for each/ });
    const grid = [...chart.querySelectorAll('.chart-grid text')].map((t) => t.textContent);
    expect(grid).toEqual(['0', '2', '4', '6', '8']);
    expect(chart.getAttribute('aria-label')).toContain('Feb 24: 1 days');
  });
});
