// What the hub draws: one crossing to the core per plan mirror.
import { call } from '../../../core';
import type { HubView } from '../../../core';
import { usePlanStore } from '../../../plan';
import type { Plan } from '../../../plan';

// A new mirror is a changed plan; the answer of an old one goes with it.
const views = new WeakMap<Plan, HubView>();

export function hubView(plan: Plan): HubView {
  const known = views.get(plan);
  if (known !== undefined) return known;
  const answer = call('views.hub', {});
  // The page's boundary shows a failure; a hub drawn from half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  views.set(plan, answer.value);
  return answer.value;
}

export function useHubView(): HubView {
  const plan = usePlanStore((state) => state.data);
  return hubView(plan);
}
