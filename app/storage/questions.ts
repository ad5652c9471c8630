// The two questions about which plan to keep. The answer comes back through pick, whenever
// the person gets to it; until then the status holds the question.
import { getState, navigate, type Plan } from '../plan';
import { planLineage } from './facts';
import { putPlan } from './put';
import { run } from './state';
import { setStorageStatus, type ChoiceSide } from './status';

function close(): void {
  run.questionOpen = false;
  setStorageStatus({ choice: null });
}

// A new plan on screen while a saved plan of another lineage waits in storage. afterHere runs
// the change guard again once the person keeps the new plan.
export function askStartNew(afterHere: () => void): void {
  run.questionOpen = true;
  const here = getState().data;
  const saved = run.savedPlan;
  if (saved === null || planLineage(saved) === planLineage(here)) {
    run.chosenLineage = planLineage(here);
    close();
    return;
  }
  let answered = false;
  const pick = (side: ChoiceSide) => {
    if (answered) return;
    answered = true;
    if (side === 'other') {
      putPlan(saved);
      navigate('home');
      close();
      return;
    }
    run.chosenLineage = planLineage(getState().data);
    close();
    afterHere();
  };
  setStorageStatus({ choice: { reason: 'startNew', other: saved, here, pick } });
}

// The page came with a plan that differs from the one in this browser.
export function askSeed(seed: Plan, here: Plan): void {
  let answered = false;
  const pick = (side: ChoiceSide) => {
    if (answered) return;
    answered = true;
    if (side === 'other') putPlan(seed);
    setStorageStatus({ choice: null });
  };
  setStorageStatus({ choice: { reason: 'seed', other: seed, here, pick } });
}
