// Facts about plans the storage layer weighs without putting them into the core: the saved
// plan, a plan from another window, the seed. They follow the core's own definitions.
import type { Plan } from '../plan';

export function planLineage(plan: Plan): number {
  return plan.profile.createdAt;
}

export function isExamplePlan(plan: Plan): boolean {
  return plan.isSample;
}

const blank = (text: string) => text.trim() === '';

// A plan nobody has put anything into yet. Check-ins, actions, settings and scorecard setups
// do not count: a plan is someone's only once it has a name, a goal or words of theirs.
export function isEmptyPlan(plan: Plan): boolean {
  if (plan.isSample || plan.profile.onboardingDone) return false;
  if (!blank(plan.profile.name)) return false;
  if (plan.goals.length > 0 || plan.meDos.length > 0) return false;
  if (plan.journal.length > 0 || plan.lists.length > 0) return false;
  if (Object.keys(plan.reflection).length > 0) return false;
  return Object.values(plan.goalLines ?? {}).every(blank);
}

export function isRealPlan(plan: Plan): boolean {
  return !plan.isSample && !isEmptyPlan(plan);
}
