// What the storage layer remembers for the run. One record, so that a test (or a second
// start) can begin again from nothing.
import type { Plan } from '../plan';
import { initialStatus, setStorageStatus } from './status';

export interface RunState {
  // The store's plan has changes that are not written yet.
  unsaved: boolean;
  // The last real plan known to be in storage.
  savedPlan: Plan | null;
  // The lineage the person agreed may replace the saved plan.
  chosenLineage: number | null;
  lineagesSeenEmpty: Set<number>;
  freshStart: boolean;
  // A start-new question is on screen.
  questionOpen: boolean;
  saveTimer: ReturnType<typeof setTimeout> | null;
  // Set while putPlan replaces the plan, so the change hook lets that replacement pass.
  putting: boolean;
  // The unreadable text found at start-up, kept here too in case storage refused the copy.
  setAsideText: string | null;
  // Undoes the listeners the start-up installed.
  uninstall: (() => void)[];
}

function freshRunState(): RunState {
  return {
    unsaved: false,
    savedPlan: null,
    chosenLineage: null,
    lineagesSeenEmpty: new Set(),
    freshStart: false,
    questionOpen: false,
    saveTimer: null,
    putting: false,
    setAsideText: null,
    uninstall: [],
  };
}

export const run: RunState = freshRunState();

export function cancelSaveTimer(): void {
  if (run.saveTimer !== null) clearTimeout(run.saveTimer);
  run.saveTimer = null;
}

// Forgets everything: listeners, timer, memory and status.
export function resetStorageLayer(): void {
  cancelSaveTimer();
  for (const undo of run.uninstall) undo();
  Object.assign(run, freshRunState());
  setStorageStatus(initialStatus);
}
