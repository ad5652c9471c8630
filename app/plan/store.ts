// The one store of the page: the plan mirror, the page on screen and a little screen state.
// Created on first use rather than on import, because its first plan comes from the core,
// which the page loads before anything reads the store.
import { useStore } from 'zustand';
import { createStore, type StoreApi } from 'zustand/vanilla';
import { call } from '../core';
import { deepFreeze } from './mirror';
import type { Route } from './route';
import type { MeDo, Plan } from '../core/plan-types';

// What the Me Do form is opened with: an id to edit that Me Do, and values to start from.
export interface MeDoFormRequest {
  readonly id?: string;
  readonly prefill?: Readonly<Partial<Omit<MeDo, 'id' | 'createdAt'>>>;
}

// A short message on screen; toasts.ts shows them and takes them away.
export type ToastTone = 'plain' | 'good';

export interface Toast {
  readonly id: string;
  readonly text: string;
  readonly tone: ToastTone;
}

export interface PlanState {
  // The core's plan, frozen; replaced, never changed in place.
  readonly data: Plan;
  readonly route: Route;
  readonly toasts: readonly Toast[];
  // null, "all" (every due measure) or a measure id.
  readonly checkInFor: string | null;
  readonly meDoForm: MeDoFormRequest | null;
}

export type PlanListener = (state: PlanState, previous: PlanState) => void;

let store: StoreApi<PlanState> | null = null;

function initialState(): PlanState {
  const plan = call('plan.get', {});
  // Only a start-up that reads the store before loading the core gets here.
  if (!plan.ok) throw new Error(`The plan store cannot start without the core: ${plan.error}`);
  return {
    data: deepFreeze(plan.value),
    route: { name: 'home' },
    toasts: [],
    checkInFor: null,
    meDoForm: null,
  };
}

export function planStore(): StoreApi<PlanState> {
  store ??= createStore<PlanState>()(initialState);
  return store;
}

export function getState(): PlanState {
  return planStore().getState();
}

// Tells the listener after every state replacement; answers the function that stops it.
export function subscribe(listener: PlanListener): () => void {
  return planStore().subscribe(listener);
}

// For the store's own modules: every change is one replacement of part of the state.
export function setState(part: Partial<PlanState>): void {
  planStore().setState(part);
}

// The hook screens read the store with; they re-render when the selected part changes.
export function usePlanStore<T>(selector: (state: PlanState) => T): T {
  return useStore(planStore(), selector);
}
