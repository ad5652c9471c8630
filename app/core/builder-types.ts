// The shapes in which the goal builder's card and the measure form cross the door: the page
// keeps the working copy while a person types, the core answers with everything to draw.
import type { EffectiveScorecard, GoalDraft, MeasureKind, ScorecardId } from './plan-types';

export type FormRole = 'do' | 'get';
export type FormPeriod = 'day' | 'week';
export type Rhythm = 'daily' | 'twiceWeekly' | 'weekly';

// A measure as typed: every number is the text in its field, so "1." stays on screen.
export interface FormValue {
  readonly key: string;
  readonly kind: MeasureKind;
  readonly role: FormRole;
  readonly label: string;
  readonly unit: string;
  readonly period: FormPeriod;
  readonly target: string;
  readonly start: string;
}

export type FormField = 'label' | 'unit' | 'target' | 'start';
export type FormProblems = Partial<Record<FormField, string>>;

export interface FormView {
  readonly key: string;
  readonly problems: FormProblems;
  // The measure's target in words once every field but the label is complete.
  readonly preview: string | null;
  // "How it feels": the face the target shows, 1 to 5, or 0 for none.
  readonly face: number;
  // A limit of zero asks how many there are now, with these words after the number.
  readonly zeroLimit: boolean;
  readonly zeroLimitWords: string;
  readonly kindName: string;
  readonly kindHint: string;
  // "{name}. {hint}"
  readonly kindLine: string;
  readonly example: {
    readonly label: string;
    readonly unit: string;
    readonly target: string;
    readonly start: string;
  };
}

export interface NewGoalCard {
  readonly scorecardId: ScorecardId;
  readonly area: string;
  readonly alsoIn: readonly ScorecardId[];
  readonly name: string;
  readonly want: string;
  readonly why: string;
  readonly weeks: number;
  readonly rhythm: Rhythm;
  readonly measures: readonly FormValue[];
  readonly firstAction: string;
  readonly libraryId: string | null;
}

export interface SmartLetter {
  readonly letter: string;
  readonly word: string;
  readonly met: boolean;
  readonly text: string;
}

export interface MeasureRow {
  readonly form: FormView;
  readonly title: string;
  // With the end date, when the row has no problem.
  readonly targetWords: string | null;
}

export interface GoalCardView {
  readonly endDate: string;
  readonly endShort: string;
  readonly lengths: readonly { readonly weeks: number; readonly label: string }[];
  readonly rhythms: readonly { readonly rhythm: Rhythm; readonly label: string }[];
  readonly rows: readonly MeasureRow[];
  readonly nameProblem: string | null;
  readonly listProblem: string | null;
  readonly problemCount: number;
  readonly problemsLine: string;
  readonly full: boolean;
  readonly fullLine: string;
  readonly savedToast: string;
  readonly laterToast: string;
  readonly smart: {
    readonly score: number;
    readonly summary: string;
    readonly letters: readonly SmartLetter[];
  };
  readonly ideas: readonly string[];
  readonly examples: readonly string[];
  readonly scorecards: readonly EffectiveScorecard[];
  // What "Save goal" hands on; null while anything is missing.
  readonly draft: GoalDraft | null;
}

export interface BuilderMethods {
  'builder.newCard': { args: { scorecardId?: string | null }; result: NewGoalCard };
  // Null for a sentence with no words: nothing is filled.
  'builder.fillFromSentence': {
    args: { card: NewGoalCard; sentence: string; hint?: ScorecardId | null };
    result: NewGoalCard | null;
  };
  'builder.fillFromLibrary': {
    args: { card: NewGoalCard; libraryId: string };
    result: NewGoalCard;
  };
  'builder.chooseScorecard': {
    args: { card: NewGoalCard; scorecardId: ScorecardId };
    result: NewGoalCard;
  };
  // The new form value is the card's last.
  'builder.addMeasure': { args: { card: NewGoalCard }; result: NewGoalCard };
  'builder.newFormValue': { args: { kind?: MeasureKind; role?: FormRole }; result: FormValue };
  'builder.changeKind': { args: { value: FormValue; kind: MeasureKind }; result: FormValue };
  'views.goalCard': {
    args: { card: NewGoalCard; examplesFor?: ScorecardId | null };
    result: GoalCardView;
  };
  'views.measureForm': { args: { value: FormValue; endDate?: string | null }; result: FormView };
}
