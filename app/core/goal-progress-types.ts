// The goal page's progress, calendar and ways-to-know sections and its measure dialog, as the
// core draws them.
import type { FormValue } from './builder-types';
import type { DraftMeasure, MeasureKind, MeasureRole } from './plan-types';
import type { Trend } from './scoring-types';

// One number a chart prints, with its words.
export interface ChartValueText {
  readonly value: number;
  readonly text: string;
}

export interface GoalChartSeries {
  readonly id: string;
  readonly name: string;
  readonly values: readonly (number | null)[];
  readonly tone: 'brand' | 'ink' | 'muted';
  readonly dashed: boolean;
  readonly filled: boolean;
}

export interface GoalChart {
  // The short dates of the twelve weeks' Mondays, oldest first.
  readonly labels: readonly string[];
  readonly series: readonly GoalChartSeries[];
  readonly min: number;
  readonly max: number;
  readonly target: number | null;
  readonly targetLabel: string;
  readonly height: number;
  // Every number the chart prints (grid lines and values), worded.
  readonly texts: readonly ChartValueText[];
  // Written after each value: " days", " steps a day", or nothing.
  readonly unit: string;
  readonly name: string;
  // The sentence under a chart with no week to show yet.
  readonly empty: string | null;
}

export interface GoalDoneBox {
  readonly done: boolean;
  // "Done on Mar 4", or "Not done yet, 12 days left".
  readonly text: string;
}

export interface GoalProgressMeasure {
  readonly id: string;
  readonly kind: MeasureKind;
  readonly role: MeasureRole;
  readonly label: string;
  readonly targetWords: string;
  // A one-time thing has a done box; every other kind a chart.
  readonly done: GoalDoneBox | null;
  readonly chart: GoalChart | null;
}

export interface GoalProgress {
  readonly heading: string;
  readonly side: string;
  readonly measures: readonly GoalProgressMeasure[];
}

export interface GoalCalendarDay {
  readonly date: string;
  readonly value: number | null;
  readonly future: boolean;
  readonly title: string;
}

export interface GoalCalendarWeek {
  readonly label: string;
  readonly days: readonly GoalCalendarDay[];
}

// A fact beside a calendar or under a way to know: named by a label, or by a glossary word.
export interface GoalFact {
  readonly label: string | null;
  readonly term: 'target' | 'checkin' | null;
  readonly text: string;
}

export interface GoalCalendar {
  readonly measureId: string;
  readonly heading: string;
  readonly side: string;
  readonly weeks: readonly GoalCalendarWeek[];
  readonly name: string;
  readonly firstDate: string;
  // "Today", or the Sunday of the last week shown.
  readonly lastDate: string;
  readonly facts: readonly GoalFact[];
  readonly key: readonly string[];
}

export interface GoalWaysFact extends GoalFact {
  // Beside last week's value: which way the number went, and whether the score went well.
  readonly trend: { readonly direction: Trend | null; readonly good: boolean | null } | null;
}

export interface GoalWaysMeasure {
  readonly id: string;
  readonly kind: MeasureKind;
  readonly role: MeasureRole;
  readonly label: string;
  // "This week so far" or "Not done yet"; otherwise the face badge of the score.
  readonly chip: string | null;
  readonly score: number | null;
  readonly checkInName: string;
  readonly editName: string;
  readonly facts: readonly GoalWaysFact[];
}

export interface GoalWays {
  // "Last week: Feb 24 to Mar 2"
  readonly side: string;
  readonly measures: readonly GoalWaysMeasure[];
}

export interface MeasureRemoval {
  readonly refused: boolean;
  // Why the measure stays, when it does.
  readonly hint: string | null;
  readonly label: string;
  readonly confirmLabel: string;
}

export interface MeasureDialogView {
  readonly changing: boolean;
  readonly start: FormValue;
  readonly endDate: string;
  readonly title: string;
  readonly subtitle: string;
  // Under the form when changing a measure that is scored week by week.
  readonly hint: string | null;
  // Only for a measure that exists.
  readonly removal: MeasureRemoval | null;
  readonly saveLabel: string;
}

// What a save hands to the store: the whole measure when adding; when changing, the fields a
// change may touch, with `start` null to clear one the form no longer gives.
export type MeasureFieldsToSave =
  | DraftMeasure
  | (Pick<DraftMeasure, 'label' | 'unit' | 'period' | 'target'> & {
      readonly start: number | null;
    });

export interface GoalProgressMethods {
  // Null when the goal is missing, or the measure is not the goal's.
  'views.measureDialog': {
    args: { goalId: string; measureId?: string; title?: string };
    result: MeasureDialogView | null;
  };
  // Null while the form has a problem.
  'measures.toSave': {
    args: { value: FormValue; changing?: boolean };
    result: MeasureFieldsToSave | null;
  };
}
