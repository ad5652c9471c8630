// The two ways back from where the person is: a clean start, and the saved plan.
import { getState, startFresh } from '../plan';
import type { Result } from '../core';
import { isRealPlan, planLineage } from './facts';
import { privateCodeKey, readKey, removeKey } from './keys';
import { putPlan } from './put';
import { readStoredPlan } from './read';
import { flushSave } from './save';
import { run } from './state';
import { setStorageStatus } from './status';
import { noteSavedPlan } from './write';

// This build never makes a private-notes code; any non-blank text there is taken for one.
function holdsCode(text: string | null): boolean {
  return text !== null && text.trim() !== '';
}

// Replaces the plan with a new empty one, in the store and in storage. The caller then
// opens Getting Started.
export function startOver(): Result<null> {
  run.freshStart = true;
  let fresh: Result<null>;
  try {
    fresh = startFresh();
  } finally {
    run.freshStart = false;
  }
  if (!fresh.ok) return fresh;
  run.chosenLineage = planLineage(getState().data);
  run.savedPlan = null;
  if (holdsCode(readKey(privateCodeKey))) removeKey(privateCodeKey);
  flushSave();
  setStorageStatus({ hasSavedPlan: false });
  return fresh;
}

// Whether the saved plan is back on screen.
export function backToSavedPlan(): boolean {
  const stored = readStoredPlan();
  if (stored.kind !== 'found' || !isRealPlan(stored.plan)) return false;
  if (!putPlan(stored.plan, false).ok) return false;
  noteSavedPlan(stored.plan);
  return true;
}
