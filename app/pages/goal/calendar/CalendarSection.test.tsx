import { render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { addGoal, backToTheClock, freshDay, walked } from '../progress/testing';
import { useGoalPage } from '../useGoalPage';
import { CalendarSection } from './CalendarSection';

beforeEach(freshDay);
afterEach(backToTheClock);

function Shown({ goalId }: { readonly goalId: string }) {
  const calendar = useGoalPage(goalId)?.calendar ?? null;
  return calendar === null ? null : <CalendarSection calendar={calendar} />;
}

describe('the check-in calendar', () => {
  it.each([
    ['a goal older than the eight weeks', '2024-11-04', 'Still to come', 'Jan 13', 'Today'],
    [
      'a goal started three weeks ago',
      '2025-02-12',
      'Not started or still to come',
      'Feb 10',
      'Apr 6',
    ],
  ])('keys %s', (_, startDate, lastKey, first, last) => {
    const goal = addGoal([walked], startDate);
    render(<Shown goalId={goal.id} />);
    const key = [...document.querySelectorAll('.goal-calendar-key li')].map((li) => li.textContent);
    expect(key).toEqual(['Checked in', 'No check-in', lastKey]);
    expect(document.querySelector('.goal-calendar-ends')?.textContent).toBe(`${first}${last}`);
    expect(
      screen.getByRole('table', {
        name: 'Check-ins for Days I walked over the last 8 weeks: 0 days with a check-in.',
      }),
    ).toBeTruthy();
  });

  it('titles the days before the goal began', () => {
    const goal = addGoal([walked], '2025-02-12');
    render(<Shown goalId={goal.id} />);
    expect(screen.getByRole('img', { name: 'Feb 11: before this goal started' })).toBeTruthy();
    expect(screen.getByRole('img', { name: 'Feb 12: no check-in' })).toBeTruthy();
    expect(screen.getByText('Once a week. 0 days with a check-in in 8 weeks.')).toBeTruthy();
  });
});
