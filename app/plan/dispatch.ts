// Keeping the mirror in step with the core's plan session: every change goes through the core
// first, and the mirror takes over exactly what the core says it changed.
import { call } from '../core';
import type { DispatchAnswer } from '../core/methods';
import { failure, ok, type Result } from '../core/result';
import { deepFreeze, withChangedFields } from './mirror';
import { getState, setState } from './store';
import type { Plan } from '../core/plan-types';

// Runs one plan action in the core and brings the mirror up to date. A refused action
// changes neither and answers the core's sentence.
export function dispatch(name: string, args: object): Result<DispatchAnswer> {
  return follow(call('plan.dispatch', { name, args }));
}

// One run of the planning helper: the core raises what it proposes through the store's
// action, and the mirror takes it over like any action's changes.
export function dispatchProposalRun(): Result<DispatchAnswer> {
  return follow(call('guidance.runProposals', {}));
}

function follow(answer: Result<DispatchAnswer>): Result<DispatchAnswer> {
  if (!answer.ok) return answer;
  const { changed, fields, lists } = answer.value;
  const data = getState().data;
  const next = withChangedFields(data, changed, fields, lists);
  if (next !== data) setState({ data: next });
  return answer;
}

// Runs an action that swaps the whole plan. The mirror is read back whole rather than field
// by field, so that fields a later version added leave with the old plan.
export function dispatchWhole(name: string, args: object): Result<DispatchAnswer> {
  const answer = call('plan.dispatch', { name, args });
  if (!answer.ok) return answer;
  const synced = syncWholeMirror();
  return synced.ok ? answer : synced;
}

// Puts a plan into the core as it is (checked and brought up to date, not stamped) and makes
// it the mirror. The storage layer uses it to show a saved plan.
export function replaceData(plan: unknown): Result<null> {
  const put = call('plan.put', { plan });
  if (!put.ok) return put;
  return syncWholeMirror();
}

function syncWholeMirror(): Result<null> {
  const plan = call('plan.get', {});
  if (!plan.ok) return failure(plan.error);
  mirrorWholePlan(plan.value);
  return ok(null);
}

// Makes the mirror a plan the core has just answered as its session plan (a plan it read or
// built with put), without asking for it again.
export function mirrorWholePlan(plan: Plan): void {
  setState({ data: deepFreeze(plan) });
}
