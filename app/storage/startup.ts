// The page's start-up, run once after the core has loaded and before the first screen is
// drawn. It is synchronous, so the first screen draws on the plan chosen here.
import { call } from '../core';
import * as actions from '../plan/actions';
import { parseAddress, routeOf, type Plan, type Route } from '../plan';
import { getState, planStore, setState } from '../plan/store';
import { isExamplePlan, isRealPlan, planLineage } from './facts';
import { installChangeHook } from './guard';
import { installStorageEvents } from './events';
import { readKey, seedKey, writeKey } from './keys';
import { putPlan, showOpenedPlan } from './put';
import { askSeed } from './questions';
import { openStoredPlan, planFromText, readStoredPlan } from './read';
import { flushSave } from './save';
import { resetStorageLayer, run } from './state';
import { noteSavedPlan } from './write';

export interface StartOptions {
  readonly today?: string;
  readonly fresh?: boolean;
  readonly expose?: boolean;
}

declare global {
  interface Window {
    __TOVRIKA__?: unknown;
    __TOVRIKA_STORE__?: unknown;
  }
}

export const seedElementId = 'tovrika-seed';

// The options a host page may set before the script runs; fields of the wrong type are
// left out rather than guessed at.
export function readStartOptions(): StartOptions {
  const given = window.__TOVRIKA__;
  if (typeof given !== 'object' || given === null) return {};
  const { today, fresh, expose } = given as Record<string, unknown>;
  return {
    ...(typeof today === 'string' ? { today } : {}),
    ...(fresh === true ? { fresh } : {}),
    ...(expose === true ? { expose } : {}),
  };
}

// The example plan, built around the run's today. With put, it is also the core's plan.
export function buildExamplePlan(put = false): Plan | null {
  const today = call('dates.today', {});
  if (!today.ok) return null;
  const built = call('goals.examplePlan', { today: today.value, put });
  return built.ok ? built.value : null;
}

function firstRoute(options: StartOptions): Route {
  return parseAddress(location.hash) ?? routeOf(options.fresh === true ? 'start' : 'home');
}

// Hidden may be the last moment the page gets: a pending write goes out now.
function flushWhenHidden(): () => void {
  const onHide = () => {
    flushSave();
  };
  const onVisibility = () => {
    if (document.visibilityState === 'hidden') flushSave();
  };
  window.addEventListener('pagehide', onHide);
  document.addEventListener('visibilitychange', onVisibility);
  return () => {
    window.removeEventListener('pagehide', onHide);
    document.removeEventListener('visibilitychange', onVisibility);
  };
}

function readSeed(): Plan | null {
  const text = document.getElementById(seedElementId)?.textContent;
  return text === undefined ? null : planFromText(text);
}

function showExample(): void {
  const example = buildExamplePlan(true);
  if (example !== null) showOpenedPlan(example);
}

// Without a seed, the stored plan is opened in one trip through the core; a start with
// nothing of the person's shows the example.
function openSavedPlan(): void {
  const stored = openStoredPlan();
  if (stored.kind !== 'found' || isExamplePlan(stored.plan)) {
    showExample();
    return;
  }
  showOpenedPlan(stored.plan);
  noteSavedPlan(getState().data);
}

// Weighs the seed the page came with against the plan stored in this browser. The seed's
// mark is kept so that the same seed asks at most once.
function chooseFirstPlan(): void {
  const seed = readSeed();
  if (seed === null) {
    openSavedPlan();
    return;
  }
  const stored = readStoredPlan();
  const kept = stored.kind === 'found' && !isExamplePlan(stored.plan) ? stored.plan : null;
  if (kept !== null) noteSavedPlan(kept);
  const mark = `${planLineage(seed)}.${seed.updatedAt}`;
  const seen = readKey(seedKey) === mark;
  writeKey(seedKey, mark);
  if (kept === null || !isRealPlan(kept)) {
    putPlan(seed);
    return;
  }
  putPlan(kept, false);
  const sameAndNotNewer =
    planLineage(seed) === planLineage(kept) && seed.updatedAt <= kept.updatedAt;
  if (!seen && !sameAndNotNewer) askSeed(seed, kept);
}

export function startUp(options: StartOptions = readStartOptions()): void {
  // A run begins from nothing, even when a test starts the page twice.
  resetStorageLayer();
  if (options.today !== undefined) call('dates.setTodayOverride', { date: options.today });
  setState({ route: firstRoute(options) });
  if (options.expose === true) {
    // For tests and tools driving the page from outside: the store and its actions.
    window.__TOVRIKA_STORE__ = Object.freeze({ ...planStore(), actions });
  }
  // The address and history are followed by the app frame, which is there for as long as
  // there is a page to move.
  run.uninstall.push(installChangeHook(), flushWhenHidden(), installStorageEvents());
  try {
    history.scrollRestoration = 'manual';
  } catch {
    // A nicety only.
  }
  if (options.fresh === true) {
    const fresh = call('plan.new', {});
    if (fresh.ok) putPlan(fresh.value, false);
    return;
  }
  chooseFirstPlan();
}
