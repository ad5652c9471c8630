// The Me Dos page as the core draws it: the ranked to-do list with its reasons, the done list,
// the scorecard chips with their counts, and the seven-day board of this week.
import type { DateString, ScorecardId } from './plan-types';
import type { UrgencyReason } from './scoring-types';

// What the body shows: the to-do list, the done list, or this week's board.
export type MeDosShow = 'todo' | 'done' | 'week';

// A row just ticked in the to-do list, kept at its place for a moment.
export interface MeDoLingering {
  readonly id: string;
  readonly index: number;
}

export interface MeDosPageArgs {
  // One scorecard's Me Dos only; null for all.
  readonly filter: ScorecardId | null;
  readonly show: MeDosShow;
  readonly lingering: readonly MeDoLingering[];
}

export interface MeDoNamed {
  readonly id: string;
  readonly name: string;
}

export interface MeDoScorecardNamed {
  readonly id: ScorecardId;
  readonly name: string;
}

// The side of a row: "Done today", "Done Mar 3", "Done"; "Today", "Mar 3"; "Any time".
export interface MeDoRowSide {
  readonly text: string;
  // Said before the text for assistive technology only ("Due "); null for none.
  readonly hiddenPrefix: string | null;
  readonly muted: boolean;
}

// One Me Do of the to-do or the done list.
export interface MeDoRow {
  readonly id: string;
  readonly item: string;
  readonly done: boolean;
  // Ticked a moment ago and still held at its place in the to-do list.
  readonly lingering: boolean;
  readonly side: MeDoRowSide;
  readonly priority: number;
  // Only on open rows of the to-do list.
  readonly reason: { readonly reason: UrgencyReason; readonly label: string } | null;
  readonly scorecards: readonly MeDoScorecardNamed[];
  // The linked goal when it is in the plan.
  readonly goal: MeDoNamed | null;
  readonly motivation: string | null;
}

export interface MeDoList {
  // "To Do for Me" or "Done".
  readonly heading: string;
  readonly note: string;
  readonly rows: readonly MeDoRow[];
  // Said when there are no rows; showAll offers the button that clears the filter.
  readonly empty: { readonly text: string; readonly showAll: boolean } | null;
}

// A Me Do on the week board: its detail line is "Due Mar 3 · Priority 5 · Goal name".
export interface WeekMeDoLine {
  readonly id: string;
  readonly item: string;
  readonly done: boolean;
  readonly detail: string;
}

// A habit or task on the week board.
export interface WeekActionLine {
  readonly id: string;
  readonly text: string;
  readonly habit: boolean;
  readonly done: boolean;
  // A habit's future day: a dashed circle instead of a box, not tickable.
  readonly locked: boolean;
  // The date a tick passes on with the action's id.
  readonly tickDate: DateString;
  readonly goal: MeDoNamed | null;
}

export interface WeekDay {
  readonly date: DateString;
  // "Monday".
  readonly weekday: string;
  // "Mar 3".
  readonly shortDate: string;
  readonly today: boolean;
  // "{done} of {total} done" on a past day with items; null otherwise.
  readonly count: string | null;
  // "Nothing planned" when the day holds nothing.
  readonly empty: string | null;
  readonly meDos: readonly WeekMeDoLine[];
  // The day's tasks first, then the daily habits.
  readonly actions: readonly WeekActionLine[];
}

export interface WeekAnyTime {
  readonly heading: string;
  readonly note: string;
  // "Nothing waiting" when it holds nothing.
  readonly empty: string | null;
  readonly meDos: readonly WeekMeDoLine[];
  // The weekly habits, each ticked when done within this week.
  readonly actions: readonly WeekActionLine[];
}

export interface WeekBoard {
  readonly carried: {
    readonly heading: string;
    readonly note: string;
    readonly meDos: readonly WeekMeDoLine[];
  } | null;
  readonly days: readonly WeekDay[];
  readonly anyTime: WeekAnyTime;
}

export interface MeDoChip {
  // null for "All".
  readonly id: ScorecardId | null;
  readonly name: string;
  // Shown only when above 0 (for "All": when the pool is not empty).
  readonly count: number | null;
}

export interface MeDosEmptyState {
  readonly heading: string;
  readonly text: string;
  readonly button: string;
}

export interface MeDosPageAnswer {
  readonly title: string;
  readonly intro: string;
  readonly addLabel: string;
  // The plan holds at least one Me Do, done or not.
  readonly hasAny: boolean;
  // "To do {n}", "Done {n}" and "This week"; the counts ignore the filter.
  readonly showLabels: { readonly todo: string; readonly done: string; readonly week: string };
  // "All" first, then the four scorecards in their order; null while the chips are not shown.
  readonly chips: readonly MeDoChip[] | null;
  // The list for "todo" and "done"; null on the board and when the plan has no Me Do.
  readonly list: MeDoList | null;
  // The board for "week"; null otherwise and when the board has nothing to show.
  readonly week: WeekBoard | null;
  // Shown instead of the list or the board when there is nothing to show.
  readonly emptyState: MeDosEmptyState | null;
  // The toast after ticking an open Me Do: "Done. 2 points".
  readonly doneToast: string;
}

export interface MeDosPageMethods {
  'views.meDosPage': { args: MeDosPageArgs; result: MeDosPageAnswer };
}
