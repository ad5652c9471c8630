import { fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkIn, closeCheckIn, getState } from '../../../plan';
import { addGoal, backToTheClock, freshDay, measureIds, unwrap, walked } from '../progress/testing';
import { useGoalPage } from '../useGoalPage';
import { WaysSection } from './WaysSection';

beforeEach(freshDay);
afterEach(() => {
  closeCheckIn();
  backToTheClock();
});

function Shown({ goalId, onEdit }: { readonly goalId: string; readonly onEdit: () => void }) {
  const ways = useGoalPage(goalId)?.ways ?? null;
  return ways === null ? null : (
    <WaysSection goalId={goalId} ways={ways} onAdd={() => undefined} onEdit={onEdit} />
  );
}

describe('the ways to know', () => {
  it('shows last week and this week, and opens the check-in and the editor', () => {
    const goal = addGoal([walked]);
    const [walks = ''] = measureIds(goal.id);
    unwrap(checkIn(walks, 1, '2025-02-25'));
    unwrap(checkIn(walks, 1, '2025-02-26'));
    unwrap(checkIn(walks, 1, '2025-03-04'));
    const onEdit = vi.fn();
    render(<Shown goalId={goal.id} onEdit={onEdit} />);
    expect(screen.getByText('Last week: Feb 24 to Mar 2')).toBeTruthy();
    const way = screen.getByRole('listitem');
    expect(within(way).getByText('2 days')).toBeTruthy();
    expect(within(way).getByText('1 of 4 days this week')).toBeTruthy();
    expect(within(way).getByText('Slipping')).toBeTruthy();
    fireEvent.click(within(way).getByRole('button', { name: 'Check in: Days I walked' }));
    expect(getState().checkInFor).toBe(walks);
    fireEvent.click(within(way).getByRole('button', { name: 'Edit Days I walked' }));
    expect(onEdit).toHaveBeenCalledWith(walks);
  });
});
