// Reading what storage holds. Text that is not a plan this version can open is never thrown
// away: it is moved to the set-aside key first.
import { call } from '../core';
import type { Plan } from '../plan';
import { planKey, readKey, removeKey, setAsideKey, writeKey } from './keys';
import { run } from './state';
import { setStorageStatus } from './status';

export type StoredPlan =
  | { readonly kind: 'none' }
  | { readonly kind: 'found'; readonly plan: Plan }
  | { readonly kind: 'unreadable' };

// The plan in the text, checked and brought up to date, or null. With put, a plan read is
// also the core's session plan when this answers.
export function planFromText(text: string, put = false): Plan | null {
  const read = call('plan.read', { text, put });
  return read.ok ? read.value.plan : null;
}

export function readStoredPlan(): StoredPlan {
  return storedPlan(false);
}

// The stored plan read with put: a plan found is already the core's session plan, so the
// start-up shows it without handing it back to the core and reading it out again.
export function openStoredPlan(): StoredPlan {
  return storedPlan(true);
}

function storedPlan(put: boolean): StoredPlan {
  const text = readKey(planKey);
  if (text === null || text === '') return { kind: 'none' };
  const plan = planFromText(text, put);
  if (plan !== null) return { kind: 'found', plan };
  setAside(text);
  return { kind: 'unreadable' };
}

// The plan key is cleared only once the copy is known to be under the set-aside key: with
// storage full, the copy may fail, and removing the original then would lose the text.
function setAside(text: string): void {
  run.setAsideText = text;
  if (writeKey(setAsideKey, text) && readKey(setAsideKey) === text) removeKey(planKey);
  setStorageStatus({ setAside: true });
}

// The set-aside text, from storage or, when storage would not keep it, from this run.
export function readSetAside(): string | null {
  const stored = readKey(setAsideKey);
  if (stored !== null && stored !== '') return stored;
  return run.setAsideText;
}
