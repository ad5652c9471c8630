// The goal page's answer: one crossing to the core per plan mirror, today and goal.
import { call } from '../../core';
import type { GoalPageAnswer } from '../../core';
import { usePlanStore } from '../../plan';
import type { Plan } from '../../plan';

const answers = new WeakMap<Plan, Map<string, GoalPageAnswer | null>>();

function todayOfCore(): string {
  const today = call('dates.today', {});
  return today.ok ? today.value : '';
}

export function goalPageAnswer(plan: Plan, goalId: string): GoalPageAnswer | null {
  const key = `${todayOfCore()}\n${goalId}`;
  let byKey = answers.get(plan);
  if (byKey === undefined) {
    byKey = new Map();
    answers.set(plan, byKey);
  }
  const known = byKey.get(key);
  if (known !== undefined) return known;
  const answer = call('views.goalPage', { id: goalId });
  // The page's boundary shows a failure; half a goal page would mislead.
  if (!answer.ok) throw new Error(answer.error);
  byKey.set(key, answer.value);
  return answer.value;
}

export function useGoalPage(goalId: string): GoalPageAnswer | null {
  const plan = usePlanStore((state) => state.data);
  return goalPageAnswer(plan, goalId);
}
