// Putting a whole plan on screen from storage, another window or a question's answer.
import { getState, mirrorWholePlan, replaceData, type Plan } from '../plan';
import { ok, type Result } from '../core/result';
import { isExamplePlan } from './facts';
import { cancelSaveTimer, run } from './state';
import { writePlan } from './write';

// The plan goes in as it is (not stamped) and the change hook does not see it: it is not a
// change the person made. With save, it is written at once unless it is the example plan.
export function putPlan(plan: Plan, save = true): Result<null> {
  return takeOver(() => replaceData(plan), save);
}

// Shows a plan the core already holds as its session plan: one it read or built with put.
// Like putPlan, the change hook does not see it and nothing is written.
export function showOpenedPlan(plan: Plan): void {
  takeOver(() => {
    mirrorWholePlan(plan);
    return ok(null);
  }, false);
}

function takeOver(replace: () => Result<null>, save: boolean): Result<null> {
  run.putting = true;
  let put: Result<null>;
  try {
    put = replace();
  } finally {
    run.putting = false;
  }
  if (!put.ok) return put;
  run.unsaved = false;
  cancelSaveTimer();
  const data = getState().data;
  if (save && !isExamplePlan(data)) writePlan(data);
  return put;
}
