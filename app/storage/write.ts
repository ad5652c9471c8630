// Writing the plan, and keeping track of which real plan storage holds.
import { call } from '../core';
import { getState, type Plan } from '../plan';
import { planLineage, isRealPlan } from './facts';
import { planKey, writeKey } from './keys';
import { run } from './state';
import { setStorageStatus } from './status';

// A real plan becomes the saved plan; a later version of the saved plan that is no longer
// real (emptied, or the example) means storage no longer holds a plan worth guarding.
export function noteSavedPlan(plan: Plan): void {
  if (isRealPlan(plan)) {
    run.savedPlan = plan;
  } else if (run.savedPlan !== null && planLineage(run.savedPlan) === planLineage(plan)) {
    run.savedPlan = null;
  }
  setStorageStatus({ hasSavedPlan: run.savedPlan !== null });
}

// The compact text of a plan: the core writes its own plan; any other plan is already in the
// core's JSON form.
function planText(plan: Plan): string | null {
  if (plan !== getState().data) return JSON.stringify(plan);
  const written = call('plan.write', {});
  return written.ok ? written.value : null;
}

// Whether the plan is now in storage. A refusal is remembered in the status until a write
// succeeds; nothing is retried here, the next change tries again.
export function writePlan(plan: Plan): boolean {
  const text = planText(plan);
  if (text === null) return false;
  if (!writeKey(planKey, text)) {
    setStorageStatus({ localOk: false });
    return false;
  }
  setStorageStatus({ localOk: true });
  noteSavedPlan(plan);
  return true;
}
