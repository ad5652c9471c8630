// A goal's own page as the core draws it, in one answer, and its two dialogs' answers.
import type { GoalConnections, GoalJournal, GoalMeActions } from './goal-actions-types';
import type { GoalCalendar, GoalProgress, GoalWays } from './goal-progress-types';
import type { LevelName, Trend } from './scoring-types';
import type { DateString, Rhythm, ScorecardId } from './plan-types';

export type GoalState = 'active' | 'later' | 'done';

// Where the goal lives: its scorecard, area, rank ("2 of 4", only while active) and the other
// scorecards it also counts in.
export interface GoalStrip {
  readonly scorecardId: string;
  readonly scorecardName: string;
  readonly area: string | null;
  readonly rank: string | null;
  readonly alsoIn: readonly { readonly id: string; readonly text: string }[];
}

// The notice of a goal that is not active; the phone words its first sentence more briefly.
export interface GoalNotice {
  readonly bold: string;
  readonly wide: string;
  readonly phone: string;
  readonly sixActive: string;
  readonly scorecardFull: boolean;
  readonly toast: string;
}

export interface GoalHero {
  readonly face: LevelName | null;
  readonly headline: string;
  readonly status:
    | { readonly kind: 'soFar'; readonly text: string }
    | { readonly kind: 'badge'; readonly score: number | null }
    | null;
  readonly change: { readonly trend: Trend; readonly delta: number; readonly text: string } | null;
  readonly detail: string | null;
  readonly ring: { readonly daysLeft: number; readonly totalDays: number; readonly label: string };
}

export interface GoalWords {
  readonly want: string | null;
  readonly why: string | null;
  readonly checkIn: string;
}

export type AdjustAction = 'addAction' | 'moveDate' | 'lowerTarget';

export interface PanelRow<A extends string> {
  readonly action: A;
  readonly button: string;
  readonly line: string;
}

export interface AdjustOption {
  readonly id: string;
  readonly label: string;
  readonly description: string | null;
  // Said once the option is approved and still fitted the plan.
  readonly toast: string;
}

export interface AdjustPanel {
  readonly heading: string;
  readonly text: string;
  readonly proposal: {
    readonly id: string;
    readonly chip: string;
    readonly options: readonly AdjustOption[];
    readonly foot: string;
    readonly staleToast: string;
    readonly dismissToast: string;
  } | null;
  // Three changes to make by hand, while no proposal waits.
  readonly rows: readonly PanelRow<AdjustAction>[];
}

export interface EvaluatePanel {
  readonly heading: string;
  readonly text: string;
  readonly face: LevelName | null;
  readonly lines: readonly string[];
  readonly linesName: string;
  readonly rows: readonly PanelRow<'done' | 'moreTime' | 'later'>[];
  readonly points: { readonly reason: string; readonly amount: number };
  readonly doneToast: string;
  readonly laterToast: string;
}

export interface GoalPageAnswer {
  readonly id: string;
  readonly name: string;
  readonly state: GoalState;
  readonly strip: GoalStrip;
  readonly notice: GoalNotice | null;
  readonly hero: GoalHero;
  readonly words: GoalWords;
  readonly evaluate: EvaluatePanel | null;
  readonly adjust: AdjustPanel | null;
  // The measure "Check in" opens: the first one due today, else the first "do" measure.
  readonly checkInMeasureId: string | null;
  // The first "do" measure (else the first): the calendar's measure.
  readonly firstDoMeasureId: string | null;
  // The first "do" measure that is not done-or-not: what "Lower my target" edits.
  readonly lowerTargetMeasureId: string | null;
  readonly progress: GoalProgress;
  readonly calendar: GoalCalendar | null;
  readonly ways: GoalWays;
  readonly actions: GoalMeActions;
  readonly journal: GoalJournal;
  readonly connections: GoalConnections;
}

export interface SettingsForm {
  readonly name: string;
  readonly want: string;
  readonly why: string;
  readonly area: string;
  readonly endDate: string;
  readonly rhythm: Rhythm;
  readonly alsoIn: readonly ScorecardId[];
}

export interface GoalSettingsView {
  readonly title: string;
  readonly subtitle: string;
  readonly minEndDate: DateString;
  readonly rhythms: readonly { readonly rhythm: Rhythm; readonly label: string }[];
  readonly areas: readonly string[];
  readonly homeChip: string;
  readonly otherScorecards: readonly { readonly id: ScorecardId; readonly name: string }[];
  readonly alsoInHint: string;
  readonly stateHint: string | null;
  readonly stateButtons: readonly {
    readonly state: GoalState;
    readonly label: string;
    readonly toast: string;
  }[];
  readonly scorecardFull: boolean;
  readonly fullAlert: string;
  readonly problems: { readonly name: string | null; readonly endDate: string | null };
  readonly endDateHint: string | null;
  // What "Save changes" stores; null while a problem stops it.
  readonly record: SettingsForm | null;
}

export interface MoveDateView {
  readonly title: string;
  readonly subtitle: string;
  readonly date: string;
  readonly minDate: DateString;
  readonly chips: readonly { readonly label: string; readonly date: DateString }[];
  readonly problem: string | null;
  readonly hint: string | null;
  readonly toast: string | null;
}

export interface GoalPageMethods {
  // Null when no goal has the id.
  'views.goalPage': { args: { id: string }; result: GoalPageAnswer | null };
  'views.goalSettings': {
    args: { id: string; form?: SettingsForm | null };
    result: GoalSettingsView;
  };
  'views.moveDate': { args: { id: string; date?: string | null }; result: MoveDateView };
}
