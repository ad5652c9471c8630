// What "My profile" reflects back: one crossing to the core per plan mirror.
import { call } from '../../../core';
import type { ProfileView } from '../../../core';
import { usePlanStore } from '../../../plan';
import type { Plan } from '../../../plan';

// A new mirror is a changed plan; the answer of an old one goes with it.
const views = new WeakMap<Plan, ProfileView>();

export function profileView(plan: Plan): ProfileView {
  const known = views.get(plan);
  if (known !== undefined) return known;
  const answer = call('views.profile', {});
  // The page's boundary shows a failure; a profile drawn from half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  views.set(plan, answer.value);
  return answer.value;
}

export function useProfileView(): ProfileView {
  const plan = usePlanStore((state) => state.data);
  return profileView(plan);
}
