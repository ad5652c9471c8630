// A page's one answer from the core, kept per plan mirror: a new mirror is a new plan and the
// old answers go with it. Within one mirror an answer differs only by today and its arguments.
import { call } from '../core';
import type { MethodArgs, MethodName, MethodResult } from '../core';
import type { Plan } from '../plan';

const answers = new WeakMap<Plan, Map<string, unknown>>();

function todayOfCore(): string {
  const today = call('dates.today', {});
  return today.ok ? today.value : '';
}

export function pageAnswer<M extends MethodName>(
  plan: Plan,
  method: M,
  args: MethodArgs<M>,
): MethodResult<M> {
  const key = `${todayOfCore()}\n${method}\n${JSON.stringify(args)}`;
  let byKey = answers.get(plan);
  if (byKey === undefined) {
    byKey = new Map();
    answers.set(plan, byKey);
  }
  if (byKey.has(key)) return byKey.get(key) as MethodResult<M>;
  const answer = call(method, args);
  // The page's boundary shows a failure; half a page would mislead.
  if (!answer.ok) throw new Error(answer.error);
  byKey.set(key, answer.value);
  return answer.value;
}
