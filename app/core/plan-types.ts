// The plan document as the page sees it: the core's JSON form, read-only because the store
// hands out a frozen mirror. Field names are the stored names. Optional fields are absent when
// unset, never undefined or null.

// A calendar day as text, "YYYY-MM-DD".
export type DateString = string;

// Whole milliseconds since the epoch.
export type Moment = number;

export type ScorecardId = 'healthy' | 'people' | 'money' | 'better';

export type Hue = 'sea' | 'berry' | 'cobalt' | 'iris' | 'slate' | 'indigo' | 'orchid' | 'plum';

export type Theme = 'system' | 'light' | 'dark';

export interface Profile {
  readonly name: string;
  readonly mission: string;
  readonly vision: string;
  readonly onboardingDone: boolean;
  readonly scorecardsSetUp: readonly ScorecardId[];
  readonly createdAt: Moment;
  // A data address beginning "data:image/".
  readonly photo?: string;
}

export interface Settings {
  readonly businessTerms: boolean;
  readonly theme: Theme;
  readonly macCardDismissed: boolean;
}

// A person's own version of a scorecard, stored normalised.
export interface ScorecardSetup {
  readonly name: string;
  readonly question: string;
  readonly areas: readonly string[];
  readonly hue: string;
}

export type ScorecardSetups = Readonly<Partial<Record<ScorecardId, ScorecardSetup>>>;

// A scorecard as screens show it: the built-in one with the person's setup laid over it.
export interface EffectiveScorecard {
  readonly id: ScorecardId;
  readonly name: string;
  readonly businessName: string;
  readonly question: string;
  readonly areas: readonly string[];
  readonly blurb: string;
  readonly hue: Hue;
  readonly custom: boolean;
}

export type Rhythm = 'daily' | 'twiceWeekly' | 'weekly';
export type GoalState = 'active' | 'later' | 'done';

// A link to a goal of a group plan.
export interface GoalSupports {
  readonly weId: string;
  readonly goalId: string;
  readonly weName: string;
  readonly goalName: string;
}

export interface Goal {
  readonly id: string;
  readonly scorecardId: ScorecardId;
  readonly alsoIn: readonly ScorecardId[];
  readonly area: string;
  readonly name: string;
  readonly want: string;
  readonly why: string;
  readonly startDate: DateString;
  readonly endDate: DateString;
  readonly rhythm: Rhythm;
  readonly rank: number;
  readonly state: GoalState;
  readonly libraryId?: string;
  readonly communityId?: string;
  readonly helps?: readonly string[];
  readonly supports?: GoalSupports;
  readonly createdAt: Moment;
}

export type MeasureKind =
  'howOften' | 'howMuch' | 'stayUnder' | 'moveNumber' | 'howItFeels' | 'doneOrNot';
export type MeasureRole = 'do' | 'get';
export type MeasurePeriod = 'day' | 'week';

// A way to know as a goal draft carries it, before it belongs to a goal.
export interface DraftMeasure {
  readonly kind: MeasureKind;
  readonly role: MeasureRole;
  readonly label: string;
  readonly unit: string;
  readonly period: MeasurePeriod;
  readonly target: number;
  readonly start?: number;
}

export interface Measure extends DraftMeasure {
  readonly id: string;
  readonly goalId: string;
}

export interface CheckIn {
  readonly id: string;
  readonly measureId: string;
  readonly date: DateString;
  readonly value: number;
  readonly note?: string;
  readonly at: Moment;
}

export type ActionKind = 'habit' | 'task';
export type Repeat = 'daily' | 'weekly';

export interface MeAction {
  readonly id: string;
  readonly goalId: string;
  readonly text: string;
  readonly kind: ActionKind;
  readonly repeat?: Repeat;
  readonly dueDate?: DateString;
  readonly link?: string;
  readonly note?: string;
  readonly doneDates: readonly DateString[];
  readonly done: boolean;
  readonly order: number;
  readonly createdAt: Moment;
}

export interface MeDo {
  readonly id: string;
  readonly item: string;
  readonly description?: string;
  readonly start?: DateString;
  readonly due?: DateString;
  readonly priority: number;
  readonly scorecards: readonly ScorecardId[];
  readonly goalId?: string;
  readonly motivation?: string;
  readonly ifNot?: string;
  readonly done: boolean;
  readonly doneAt?: Moment;
  readonly createdAt: Moment;
}

export interface JournalEntry {
  readonly id: string;
  readonly date: DateString;
  readonly text: string;
  readonly goalId?: string;
  readonly link?: string;
  // 1 to 5, picked as a face.
  readonly mood?: number;
  readonly createdAt: Moment;
  readonly editedAt?: Moment;
}

export interface ListLine {
  readonly id: string;
  readonly text: string;
  readonly done: boolean;
}

export interface PlanList {
  readonly id: string;
  readonly name: string;
  readonly lines: readonly ListLine[];
  readonly createdAt: Moment;
}

export type KeepsakeKind = 'quote' | 'link' | 'note';

export interface Keepsake {
  readonly id: string;
  readonly kind: KeepsakeKind;
  readonly text: string;
  readonly link?: string;
  readonly createdAt: Moment;
}

// What the goal builder, the goal library and an "addGoal" change hand to the store.
export interface GoalDraft {
  readonly scorecardId: ScorecardId;
  readonly alsoIn?: readonly ScorecardId[];
  readonly area: string;
  readonly name: string;
  readonly want: string;
  readonly why: string;
  // More than 0 and at most 520.
  readonly weeks: number;
  readonly rhythm: Rhythm;
  readonly measures: readonly DraftMeasure[];
  readonly firstAction?: string;
  readonly libraryId?: string;
  readonly communityId?: string;
}

// The effect of a proposal's option.
export type Change =
  | {
      readonly type: 'addAction';
      readonly goalId: string;
      readonly text: string;
      readonly kind: ActionKind;
      readonly repeat?: Repeat;
    }
  | { readonly type: 'moveDate'; readonly goalId: string; readonly endDate: DateString }
  | { readonly type: 'setTarget'; readonly measureId: string; readonly target: number }
  | { readonly type: 'addGoal'; readonly draft: GoalDraft }
  | {
      readonly type: 'addMeDo';
      readonly item: string;
      readonly scorecards: readonly ScorecardId[];
      readonly goalId?: string;
      readonly priority: number;
      readonly motivation?: string;
    }
  // Batches nest at most three deep.
  | { readonly type: 'batch'; readonly changes: readonly Change[] }
  // A page address: the page name, or the name, a full stop and an id.
  | { readonly type: 'open'; readonly route: string }
  | { readonly type: 'none' };

export type ChangeType = Change['type'];

export interface ProposalOption {
  readonly id: string;
  readonly label: string;
  readonly change: Change;
}

export type ProposalKind =
  | 'evaluate'
  | 'courseCorrection'
  | 'balance'
  | 'vitalFew'
  | 'weeklyReview'
  | 'checkInNudge'
  | 'newGoal';

export type ProposalState = 'waiting' | 'approved' | 'dismissed';

// An approval carried out only in part: 1 ≤ added < of.
export interface PartialApproval {
  readonly added: number;
  readonly of: number;
}

export interface Proposal {
  readonly id: string;
  readonly kind: ProposalKind;
  readonly title: string;
  readonly reason: string;
  // What the proposal is about; no two proposals share one.
  readonly key: string;
  readonly goalId?: string;
  readonly scorecardId?: ScorecardId;
  readonly state: ProposalState;
  readonly createdAt: Moment;
  readonly decidedAt?: Moment;
  readonly chosenOptionId?: string;
  readonly partial?: PartialApproval;
  readonly options: readonly ProposalOption[];
}

export interface PointsEntry {
  readonly id: string;
  readonly reason: string;
  readonly amount: number;
  readonly at: Moment;
}

export interface Plan {
  readonly schema: number;
  readonly updatedAt: Moment;
  readonly profile: Profile;
  readonly settings: Settings;
  // Absent while all four scorecards are the built-in ones.
  readonly scorecards?: ScorecardSetups;
  readonly goals: readonly Goal[];
  readonly measures: readonly Measure[];
  readonly checkIns: readonly CheckIn[];
  readonly actions: readonly MeAction[];
  readonly meDos: readonly MeDo[];
  // Newest first.
  readonly journal: readonly JournalEntry[];
  readonly lists: readonly PlanList[];
  // Newest first.
  readonly motivation: readonly Keepsake[];
  // Newest first.
  readonly proposals: readonly Proposal[];
  // In the order earned.
  readonly points: readonly PointsEntry[];
  readonly reflection: Readonly<Record<string, string | number>>;
  // May be absent in older documents.
  readonly goalLines?: Readonly<Record<string, string>>;
  readonly assessment: Readonly<Record<string, number>>;
  readonly style: Readonly<Record<string, number>>;
  readonly personality: Readonly<Record<string, number>>;
  readonly reviewsDone: readonly DateString[];
  readonly isSample: boolean;
}

export type PlanField = keyof Plan;

// The top-level fields that may be absent; the core answers null for them when they are.
export const optionalPlanFields: readonly PlanField[] = ['scorecards', 'goalLines'];

// Facts about the whole plan that several screens and the storage layer ask for.
export interface PlanFacts {
  readonly lineage: Moment;
  readonly isEmpty: boolean;
  readonly isReal: boolean;
  readonly isSample: boolean;
  readonly hasPrivateNotes: boolean;
  readonly pointsTotal: number;
}

// Fields handed to an edit: any of the record's fields but its id; an optional field given
// as null is removed from the record.
export type FieldsOf<T> = {
  readonly [K in Exclude<keyof T, 'id'>]?: undefined extends T[K]
    ? Exclude<T[K], undefined> | null
    : T[K];
};
