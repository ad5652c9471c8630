// The typed map of the core's methods: the name a caller passes, the arguments it must send
// and the value a successful answer carries. A method joins the page by getting a row here.

import type { EffectiveScorecard, Plan, PlanFacts, PlanField } from '../plan/types';

// A calendar day as text, "YYYY-MM-DD".
export type DateString = string;

export type NoArgs = Record<string, never>;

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

export interface CoreMethods {
  'core.version': { args: NoArgs; result: string };
  'dates.today': { args: NoArgs; result: DateString };
  // null goes back to the local clock.
  'dates.setTodayOverride': { args: { date: DateString | null }; result: null };
  'plan.check': { args: { value: unknown }; result: string | null };
  'plan.get': { args: NoArgs; result: Plan };
  'plan.put': { args: { plan: unknown }; result: null };
  'plan.fields': {
    args: { names: readonly PlanField[] };
    result: { readonly [F in PlanField]?: Plan[F] | null };
  };
  'plan.write': { args: { indent?: boolean }; result: string };
  'plan.read': { args: { text: string }; result: { plan: Plan; upgraded: boolean } };
  'plan.new': { args: NoArgs; result: Plan };
  'plan.facts': { args: NoArgs; result: PlanFacts };
  'plan.withoutPrivateNotes': { args: NoArgs; result: Plan };
  'plan.dispatch': { args: { name: string; args: object }; result: DispatchAnswer };
  'scorecards.effective': { args: NoArgs; result: readonly EffectiveScorecard[] };
}

export type MethodName = keyof CoreMethods;
export type MethodArgs<M extends MethodName> = CoreMethods[M]['args'];
export type MethodResult<M extends MethodName> = CoreMethods[M]['result'];
