// The plans page's figures: one crossing to the core per draw, kept while the plan mirror and
// today stay the same.
import { call } from '../../core';
import type { PlansPageAnswer } from '../../core';
import { usePlanStore, type Plan } from '../../plan';

const answers = new WeakMap<Plan, Map<string, PlansPageAnswer>>();

export function plansPageAnswer(plan: Plan): PlansPageAnswer {
  const today = call('dates.today', {});
  const key = today.ok ? today.value : '';
  let byDay = answers.get(plan);
  if (byDay === undefined) {
    byDay = new Map();
    answers.set(plan, byDay);
  }
  const known = byDay.get(key);
  if (known !== undefined) return known;
  const answer = call('views.plansPage', {});
  // The page's boundary shows a failure; four tiles drawn from half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  byDay.set(key, answer.value);
  return answer.value;
}

export function usePlansPage(): PlansPageAnswer {
  const plan = usePlanStore((state) => state.data);
  return plansPageAnswer(plan);
}
