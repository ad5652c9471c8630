// Answers the core gives a screen or dialog to draw whole, in one crossing.
import type { DateString, MeasureKind } from './plan-types';

// What the check-in dialog has chosen to list, and for which day.
export interface CheckInChoice {
  // One way to know for the one-measure dialog; null for everything due.
  readonly measureId: string | null;
  // The due list taken when the dialog opened; left out to have it taken now.
  readonly due?: readonly string[];
  readonly anyway: boolean;
  // The day the dialog opened on, and the day the check-ins are for.
  readonly today: DateString;
  readonly date: DateString;
}

export interface QuickAmount {
  readonly amount: number;
  // "+$25", "+15"
  readonly text: string;
  // "Add $25", "Add 15 minutes"
  readonly label: string;
}

export interface CheckInRowView {
  readonly measureId: string;
  readonly kind: MeasureKind;
  readonly label: string;
  // Trimmed as typed; money reads "dollars" in unitWord.
  readonly unit: string;
  readonly unitWord: string;
  readonly weekWords: string;
  // The line once saved: the week's words, or the day saved for in an earlier week.
  readonly savedLine: string;
  // Counted per check-in, so "Add more" is offered.
  readonly summed: boolean;
  // Its control takes the dialog's whole width.
  readonly wide: boolean;
  // Done or not: a value of 1 or more is on record.
  readonly done: boolean;
  readonly latest: number | null;
  readonly latestText: string | null;
  // A moving number's target and last reading.
  readonly readingLine: string | null;
  // "Today: 3,500 steps" for a daily amount with check-ins on the chosen day.
  readonly dayTotal: string | null;
  // Why the chosen day cannot take a check-in for this goal.
  readonly notStarted: string | null;
  readonly quickAmounts: readonly QuickAmount[];
}

export interface CheckInGroupView {
  readonly goalId: string;
  readonly goalName: string;
  readonly scorecardName: string;
  readonly rows: readonly CheckInRowView[];
}

export interface CheckInView {
  readonly today: DateString;
  readonly yesterday: DateString;
  readonly date: DateString;
  // "today", "yesterday", "on Mar 4"
  readonly dayWord: string;
  readonly subtitle: string;
  // The first day the date field allows; the last is today.
  readonly firstDay: DateString;
  // The chosen day falls before this week.
  readonly earlierWeek: boolean;
  // Any active goal has a way to know.
  readonly hasCandidates: boolean;
  readonly due: readonly string[];
  readonly groups: readonly CheckInGroupView[];
  readonly rowCount: number;
}
