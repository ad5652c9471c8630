// A plan action's answer, as plan.dispatch and the planning helper's run give it.
import type { Plan, PlanField } from './plan-types';

// What a plan action answers: its own result, the top-level fields it changed and their new
// values (null for an optional field that is now absent), and a page to open, if any.
// The one stretch of a list of records that an action changed: the items replace the old
// positions from..to (to not included). A check-in arrives as one record, not the whole list.
export interface ListSplice {
  readonly from: number;
  readonly to: number;
  readonly items: readonly unknown[];
}

export interface DispatchAnswer {
  readonly result: unknown;
  readonly changed: readonly PlanField[];
  // Changed fields sent whole.
  readonly fields: { readonly [F in PlanField]?: Plan[F] | null };
  // Changed lists of records, sent as the stretch that changed.
  readonly lists: Readonly<Partial<Record<PlanField, ListSplice>>>;
  readonly open?: string;
}
