// Read access for screens. Values worked out from the plan are kept until the field they come
// from is replaced, so a screen that reads them on every render gets the same object back and
// does not draw again for nothing.
import { call } from '../core';
import { deepFreeze } from './mirror';
import { getState, subscribe, type PlanState } from './store';
import type { EffectiveScorecard, Plan, ScorecardId } from '../core/plan-types';

export function selectPlan(state: PlanState = getState()): Plan {
  return state.data;
}

type Scorecards = readonly EffectiveScorecard[];

// The core works effective scorecards out from the plan it holds, which is only ever the
// current one. Each value of `scorecards` therefore gets its answer while it is current, so
// that a listener comparing a previous state with the new one still reads both correctly.
const noSetups = {};
const effective = new WeakMap<object, Scorecards>();
const byId = new WeakMap<Scorecards, ReadonlyMap<ScorecardId, EffectiveScorecard>>();
let watching = false;

function keyOf(setups: Plan['scorecards']): object {
  return setups ?? noSetups;
}

function askCore(): Scorecards | null {
  const answer = call('scorecards.effective', {});
  return answer.ok ? deepFreeze(answer.value) : null;
}

function rememberCurrent(): Scorecards | null {
  const value = askCore();
  if (value !== null) effective.set(keyOf(getState().data.scorecards), value);
  return value;
}

function watch(): void {
  if (watching) return;
  watching = true;
  subscribe((state, previous) => {
    const setups = state.data.scorecards;
    if (setups !== previous.data.scorecards && !effective.has(keyOf(setups))) rememberCurrent();
  });
}

// The four effective scorecards in their fixed order.
export function selectEffectiveScorecards(state: PlanState = getState()): Scorecards {
  watch();
  const setups = state.data.scorecards;
  const known = effective.get(keyOf(setups));
  if (known !== undefined) return known;
  if (setups === getState().data.scorecards) return rememberCurrent() ?? [];
  // A state from before anything asked; the core's answer is the best there is.
  return askCore() ?? [];
}

export function selectScorecardMap(
  state: PlanState = getState(),
): ReadonlyMap<ScorecardId, EffectiveScorecard> {
  const list = selectEffectiveScorecards(state);
  let map = byId.get(list);
  if (map === undefined) {
    map = new Map(list.map((s) => [s.id, s]));
    byId.set(list, map);
  }
  return map;
}

export function selectScorecard(
  id: ScorecardId,
  state: PlanState = getState(),
): EffectiveScorecard | undefined {
  return selectScorecardMap(state).get(id);
}

const totals = new WeakMap<Plan['points'], number>();

// The core adds the points up, once for each list of entries; a state other than the store's
// own is handed to the core whole.
export function selectPointsTotal(state: PlanState = getState()): number {
  const entries = state.data.points;
  let total = totals.get(entries);
  if (total === undefined) {
    const answer = call('plan.facts', state.data === getState().data ? {} : { plan: state.data });
    total = answer.ok ? answer.value.pointsTotal : 0;
    totals.set(entries, total);
  }
  return total;
}

// Whether an id read from an address names one of the four scorecards the core knows.
export function isScorecardId(id: string | undefined): id is ScorecardId {
  return id !== undefined && selectEffectiveScorecards().some((scorecard) => scorecard.id === id);
}
