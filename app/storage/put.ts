// Putting a whole plan on screen from storage, another window or a question's answer.
import { getState, replaceData, type Plan } from '../plan';
import type { Result } from '../core';
import { isExamplePlan } from './facts';
import { cancelSaveTimer, run } from './state';
import { writePlan } from './write';

// The plan goes in as it is (not stamped) and the change hook does not see it: it is not a
// change the person made. With save, it is written at once unless it is the example plan.
export function putPlan(plan: Plan, save = true): Result<null> {
  run.putting = true;
  let put: Result<null>;
  try {
    put = replaceData(plan);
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
