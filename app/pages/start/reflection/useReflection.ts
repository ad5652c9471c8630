// What "For My Eyes Only" draws beyond the stored texts: the counted mood, the fields that call
// for the support card and how many goal-line fields each list shows. One crossing to the core
// per plan mirror; every keystroke makes a new mirror, and with it a new answer.
import { call } from '../../../core';
import type { ReflectionView } from '../../../core';
import { usePlanStore } from '../../../plan';
import type { Plan } from '../../../plan';

const views = new WeakMap<Plan, ReflectionView>();

export function reflectionView(plan: Plan): ReflectionView {
  const known = views.get(plan);
  if (known !== undefined) return known;
  const answer = call('views.reflection', {});
  // The page's boundary shows a failure; a support card missing by mistake is worse than that.
  if (!answer.ok) throw new Error(answer.error);
  views.set(plan, answer.value);
  return answer.value;
}

export function useReflectionView(): ReflectionView {
  const plan = usePlanStore((state) => state.data);
  return reflectionView(plan);
}
