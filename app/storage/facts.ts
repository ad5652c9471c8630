// Facts about plans the storage layer weighs without putting them into the core: the saved
// plan, a plan from another window, the seed. The core decides what makes a plan empty or
// someone's; plans are frozen, so each one is asked about once.
import { call } from '../core';
import { getState, type Plan, type PlanFacts } from '../plan';

const known = new WeakMap<Plan, PlanFacts>();

function factsOf(plan: Plan): PlanFacts {
  let facts = known.get(plan);
  if (facts !== undefined) return facts;
  // The session already holds the plan on screen; any other plan is handed over whole.
  const answer = call('plan.facts', plan === getState().data ? {} : { plan });
  // A plan the core cannot read is treated as someone's, so nothing is written over it.
  facts = answer.ok
    ? answer.value
    : {
        lineage: plan.profile.createdAt,
        isEmpty: false,
        isReal: !plan.isSample,
        isSample: plan.isSample,
        hasPrivateNotes: false,
        pointsTotal: 0,
      };
  known.set(plan, facts);
  return facts;
}

export function planLineage(plan: Plan): number {
  return plan.profile.createdAt;
}

export function isExamplePlan(plan: Plan): boolean {
  return plan.isSample;
}

// A plan nobody has put anything into yet: no name, goal or words of theirs.
export function isEmptyPlan(plan: Plan): boolean {
  return factsOf(plan).isEmpty;
}

export function isRealPlan(plan: Plan): boolean {
  return factsOf(plan).isReal;
}
