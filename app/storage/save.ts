// The delayed write: one timer, restarted by every change, so that a burst of changes is
// written once; and the immediate write when the page is hidden or closed.
import { getState } from '../plan';
import { isEmptyPlan, isExamplePlan, planLineage } from './facts';
import { cancelSaveTimer, run } from './state';
import { writePlan } from './write';

export const saveDelayMs = 250;

export function startSaveTimer(): void {
  cancelSaveTimer();
  run.saveTimer = setTimeout(() => {
    run.saveTimer = null;
    flushSave();
  }, saveDelayMs);
}

export function flushSave(): void {
  cancelSaveTimer();
  if (!run.unsaved) return;
  const plan = getState().data;
  if (isExamplePlan(plan)) {
    run.unsaved = false;
    return;
  }
  // Held back, not dropped: a saved plan of another lineage is only replaced once the
  // person has decided and the new plan has something in it.
  const saved = run.savedPlan;
  const otherSaved = saved !== null && planLineage(saved) !== planLineage(plan);
  if (otherSaved && (run.questionOpen || isEmptyPlan(plan))) return;
  if (writePlan(plan)) run.unsaved = false;
}
