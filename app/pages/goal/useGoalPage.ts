// The goal page's answer: one crossing to the core per plan mirror, today and goal.
import type { GoalPageAnswer } from '../../core';
import { usePlanStore } from '../../plan';
import type { Plan } from '../../plan';
import { pageAnswer } from '../pageAnswer';

export function goalPageAnswer(plan: Plan, goalId: string): GoalPageAnswer | null {
  return pageAnswer(plan, 'views.goalPage', { id: goalId });
}

export function useGoalPage(goalId: string): GoalPageAnswer | null {
  const plan = usePlanStore((state) => state.data);
  return goalPageAnswer(plan, goalId);
}
