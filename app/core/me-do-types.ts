// The Me Do dialog as the core draws it: where its fields start, the goals it can be tied to,
// and what a save would keep.
import type { DateString, ScorecardId } from './plan-types';

// The fields as the dialog holds them: text as typed, dates written YYYY-MM-DD, and '' for
// no date and for no goal.
export interface MeDoFormFields {
  readonly item: string;
  readonly description: string;
  readonly start: string;
  readonly due: string;
  readonly priority: number;
  readonly scorecards: readonly ScorecardId[];
  readonly goalId: string;
  readonly motivation: string;
  readonly ifNot: string;
}

export interface MeDoGoalOption {
  readonly id: string;
  readonly name: string;
}

export interface MeDoGoalChoice {
  // "No goal".
  readonly none: string;
  // The linked goal once it has left the active ones, so the link survives an edit.
  readonly kept: MeDoGoalOption | null;
  // Each scorecard's own active goals by rank; scorecards without any are left out.
  readonly groups: readonly {
    readonly scorecardId: ScorecardId;
    readonly name: string;
    readonly goals: readonly MeDoGoalOption[];
  }[];
  // Said under the list when no scorecard has an active goal.
  readonly hint: string | null;
}

export interface MeDoForm {
  readonly title: string;
  readonly line: string;
  // The Me Do being edited; null for a new one.
  readonly id: string | null;
  readonly fields: MeDoFormFields;
  readonly scorecards: readonly { readonly id: ScorecardId; readonly name: string }[];
  readonly goalChoice: MeDoGoalChoice;
  readonly itemLimit: number;
  readonly mostScorecards: number;
}

// What a save keeps; optional fields left empty are null, so an edit removes them.
export interface MeDoSaved {
  readonly item: string;
  readonly description: string | null;
  readonly start: DateString | null;
  readonly due: DateString | null;
  readonly priority: number;
  readonly scorecards: readonly ScorecardId[];
  readonly goalId: string | null;
  readonly motivation: string | null;
  readonly ifNot: string | null;
}

export interface MeDoCheck {
  readonly problems: { readonly item: string | null; readonly dates: string | null };
  // The field to put the focus in; null when the fields can be saved.
  readonly focus: 'item' | 'due' | null;
  readonly fields: MeDoSaved | null;
}

export interface MeDoMethods {
  'meDos.form': {
    // A prefill holds any of a Me Do's fields; what it lacks starts empty.
    args: { id?: string; prefill?: object };
    result: MeDoForm;
  };
  'meDos.check': { args: { fields: MeDoFormFields }; result: MeDoCheck };
  // The chosen scorecards once the fields' goal is picked.
  'meDos.withGoal': { args: { fields: MeDoFormFields }; result: readonly ScorecardId[] };
  // A typed priority made whole and kept within 1 to 10; nothing typed reads as 0.
  'meDos.priority': { args: { typed?: number }; result: number };
}
