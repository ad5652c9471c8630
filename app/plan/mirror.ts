// The page's copy of the core's plan, for drawing. It is frozen all the way down so that no
// screen can change it behind the core's back, and it is rebuilt field by field so that
// screens and the storage layer can tell what changed by identity alone.
import type { DispatchAnswer, ListSplice } from '../core/methods';
import { optionalPlanFields, type Plan } from '../core/plan-types';

// Freezes a JSON value and everything in it. Values handed out by the core are fresh from
// JSON.parse, so nothing else holds them yet. Freezing each of the tens of thousands of
// records of a large plan costs WebKit a tenth of a second at every start, so the built
// program freezes the value and what it holds directly (the plan's fields and lists, which a
// screen could replace or push to); development and the tests freeze all the way down, where
// a screen writing into a record is caught.
export function deepFreeze<T>(value: T): T {
  return freezeDown(value, import.meta.env.DEV ? Infinity : 2);
}

function freezeDown<T>(value: T, levels: number): T {
  if (levels > 0 && typeof value === 'object' && value !== null && !Object.isFrozen(value)) {
    for (const inner of Object.values(value)) freezeDown(inner, levels - 1);
    Object.freeze(value);
  }
  return value;
}

// A new plan with the changed fields taken from the core's answer; every other field keeps
// its identity. An optional field the core reports as null is now absent. With nothing
// changed the plan itself is kept, so subscribers see no change.
export function withChangedFields(
  plan: Plan,
  changed: DispatchAnswer['changed'],
  fields: DispatchAnswer['fields'],
  lists: DispatchAnswer['lists'] = {},
): Plan {
  if (changed.length === 0) return plan;
  const next: Record<string, unknown> = { ...plan };
  for (const name of changed) {
    const splice = lists[name];
    if (splice !== undefined) {
      next[name] = spliced(plan[name], splice);
      continue;
    }
    const value = fields[name];
    if (value === null && optionalPlanFields.includes(name)) {
      // eslint-disable-next-line @typescript-eslint/no-dynamic-delete -- the name is a plan field
      delete next[name];
    } else {
      next[name] = deepFreeze(value);
    }
  }
  return Object.freeze(next) as unknown as Plan;
}

// The list with one stretch replaced; the records outside it keep their identity too.
function spliced(list: unknown, splice: ListSplice): readonly unknown[] {
  const old = Array.isArray(list) ? (list as readonly unknown[]) : [];
  const items = splice.items.map((item) => deepFreeze(item));
  return Object.freeze([...old.slice(0, splice.from), ...items, ...old.slice(splice.to)]);
}
