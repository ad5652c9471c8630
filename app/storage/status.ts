// The storage situation as screens see it. Screens subscribe and redraw when a field changes.
import { useStore } from 'zustand';
import { createStore } from 'zustand/vanilla';
import type { Plan } from '../plan';

export type ChoiceReason = 'startNew' | 'seed';
export type ChoiceSide = 'other' | 'here';

// A question about which of two plans to keep; pick answers it and closes it.
export interface Choice {
  readonly reason: ChoiceReason;
  readonly other: Plan;
  readonly here: Plan;
  readonly pick: (side: ChoiceSide) => void;
}

export interface StorageStatus {
  // The hosted copy: there is none in this build.
  readonly saved: 'off';
  readonly localOk: boolean;
  readonly hasSavedPlan: boolean;
  readonly setAside: boolean;
  readonly choice: Choice | null;
}

export const initialStatus: StorageStatus = {
  saved: 'off',
  localOk: true,
  hasSavedPlan: false,
  setAside: false,
  choice: null,
};

const status = createStore<StorageStatus>()(() => initialStatus);

export function storageStatus(): StorageStatus {
  return status.getState();
}

export function subscribeStorageStatus(
  listener: (now: StorageStatus, previous: StorageStatus) => void,
): () => void {
  return status.subscribe(listener);
}

// Only fields whose value changes make a new record, so subscribers see real changes only.
export function setStorageStatus(part: Partial<StorageStatus>): void {
  const now = status.getState();
  const changed = (Object.keys(part) as (keyof StorageStatus)[]).some(
    (key) => part[key] !== now[key],
  );
  if (changed) status.setState(part);
}

export function useStorageStatus<T>(selector: (state: StorageStatus) => T): T {
  return useStore(status, selector);
}
