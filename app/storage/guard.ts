// The change hook: every plan change the person makes marks the plan unsaved and passes the
// guard, which keeps the example plan out of storage and keeps a new empty plan from
// replacing a saved plan of another lineage before the person has decided.
import { getState, subscribe } from '../plan';
import { isEmptyPlan, isExamplePlan, planLineage } from './facts';
import { askStartNew } from './questions';
import { startSaveTimer } from './save';
import { run } from './state';

function openQuestion(): void {
  if (!run.questionOpen) askStartNew(guardChange);
}

export function guardChange(): void {
  const plan = getState().data;
  if (isExamplePlan(plan)) return;
  const lineage = planLineage(plan);
  const saved = run.savedPlan;
  const differs = saved !== null && planLineage(saved) !== lineage;
  const ask = differs && run.chosenLineage !== lineage;
  if (isEmptyPlan(plan)) {
    if (run.freshStart) {
      run.freshStart = false;
      run.chosenLineage = lineage;
    } else {
      run.lineagesSeenEmpty.add(lineage);
      if (ask) {
        openQuestion();
        return;
      }
      if (differs) return;
    }
    startSaveTimer();
    return;
  }
  if (ask) {
    // Begun empty here, so the person is starting over: ask. Arrived with content (an
    // import): it replaces the saved plan without a question.
    if (run.lineagesSeenEmpty.has(lineage)) {
      openQuestion();
      return;
    }
    run.chosenLineage = lineage;
  }
  startSaveTimer();
}

// Answers the function that removes the hook.
export function installChangeHook(): () => void {
  return subscribe((state, previous) => {
    if (state.data === previous.data || run.putting) return;
    run.unsaved = true;
    guardChange();
  });
}
