// The typed map of the core's methods: the name a caller passes, the arguments it must send
// and the value a successful answer carries. A method joins the page by getting a row here.

import type { DateString, EffectiveScorecard, Plan, PlanFacts, PlanField } from './plan-types';
import type { GoalDraft, PointsEntry, ScorecardId } from './plan-types';
import type { LibraryGoal, ReadSentenceArgs, Topic, TopicTag, TopicTagsArgs } from './goals-types';
import type { LibraryPickerView, SearchLibraryArgs } from './goals-types';
import type {
  Balance,
  HomeAnswer,
  KindInfo,
  LevelInfo,
  LevelName,
  MeasureArg,
  MeasureView,
  MeDoUrgency,
  Pace,
  RhythmInfo,
  ScoreView,
  UrgencyReason,
  WeekResult,
} from './scoring-types';
import type { CheckInChoice, CheckInView } from './views-types';
import type {
  FocusArea,
  KnowMeQuestions,
  KnowMeSummary,
  ProfileView,
  ReflectionView,
  SupportCard,
} from './knowme-types';
import type { HubView } from './hub-types';
import type { BuilderMethods } from './builder-types';
import type { GoalActionsMethods } from './goal-actions-types';
import type { GoalPageMethods } from './goal-page-types';
import type { ScorecardPageMethods } from './scorecard-page-types';
import type { GoalProgressMethods } from './goal-progress-types';
import type { PlansPageMethods } from './plans-page-types';
import type { MapMethods } from './map-types';
import type { DispatchAnswer } from './dispatch-types';
import type { GuidanceMethods } from './guidance-types';
import type { StartMethods } from './start-types';
import type { ApprovalsMethods } from './approvals-types';
import type { MeDoMethods } from './me-do-types';
import type { MeDosPageMethods } from './me-dos-page-types';
import type { FilesMethods } from './files-types';
import type { SettingsPageMethods } from './settings-types';

export type { DateString };

export type NoArgs = Record<string, never>;

export type { DispatchAnswer, ListSplice } from './dispatch-types';

// Getting Started's runs have their own map; the door's map takes them in.
export interface CoreMethods
  extends
    StartMethods,
    BuilderMethods,
    GoalPageMethods,
    GoalActionsMethods,
    GoalProgressMethods,
    ScorecardPageMethods,
    PlansPageMethods,
    MapMethods,
    GuidanceMethods,
    ApprovalsMethods,
    MeDoMethods,
    MeDosPageMethods,
    FilesMethods,
    SettingsPageMethods {
  'core.version': { args: NoArgs; result: string };
  // Every method name of the door and every plan action's name, sorted.
  'core.methods': {
    args: NoArgs;
    result: { readonly methods: readonly string[]; readonly actions: readonly string[] };
  };
  'dates.today': { args: NoArgs; result: DateString };
  // null goes back to the local clock.
  'dates.setTodayOverride': { args: { date: DateString | null }; result: null };
  'dates.addDays': { args: { date: DateString; n: number }; result: DateString };
  'dates.daysBetween': { args: { a: DateString; b: DateString }; result: number };
  'dates.datesFrom': { args: { a: DateString; b: DateString }; result: DateString[] };
  'dates.weekStart': { args: { date: DateString }; result: DateString };
  'dates.weekEnd': { args: { date: DateString }; result: DateString };
  'dates.shortDate': { args: { date: DateString }; result: string };
  'dates.longDate': { args: { date: DateString }; result: string };
  'dates.weekdayName': { args: { date: DateString }; result: string };
  'dates.weekOfLabel': { args: { date: DateString }; result: string };
  // Mondays of the n weeks before the week of ref (today when absent), oldest first.
  'dates.pastWeekStarts': { args: { n: number; ref?: DateString }; result: DateString[] };
  'dates.relativeDay': { args: { date: DateString; ref?: DateString }; result: string };
  'plan.check': { args: { value: unknown }; result: string | null };
  // An accepted plan as this version writes it; changed says whether anything was moved.
  'plan.upgrade': { args: { plan: unknown }; result: { plan: Plan; changed: boolean } };
  'plan.get': { args: NoArgs; result: Plan };
  'plan.put': { args: { plan: unknown }; result: null };
  'plan.fields': {
    args: { names: readonly PlanField[] };
    result: { readonly [F in PlanField]?: Plan[F] | null };
  };
  'plan.write': { args: { indent?: boolean }; result: string };
  // With put, the plan read also becomes the session's plan (one trip at start-up).
  'plan.read': {
    args: { text: string; put?: boolean };
    result: { plan: Plan; upgraded: boolean };
  };
  'plan.new': { args: NoArgs; result: Plan };
  // The facts of the session's plan, or of the plan given (checked and upgraded first).
  'plan.facts': { args: { plan?: Plan }; result: PlanFacts };
  'plan.withoutPrivateNotes': { args: NoArgs; result: Plan };
  'plan.dispatch': { args: { name: string; args: object }; result: DispatchAnswer };
  'scorecards.effective': { args: NoArgs; result: readonly EffectiveScorecard[] };

  // Scoring: computed from the session's plan and today; views are cached in the core.
  'scoring.levels': { args: NoArgs; result: readonly LevelInfo[] };
  'scoring.levelFor': { args: { score: number }; result: LevelName };
  'scoring.levelInfo': { args: { name: LevelName }; result: LevelInfo };
  'scoring.kinds': { args: NoArgs; result: readonly KindInfo[] };
  'scoring.feelingPercent': { args: { step: number }; result: number };
  'scoring.feelingWord': { args: { percentage: number }; result: string };
  'scoring.measureProgress': { args: { measure: MeasureArg; value: number }; result: number };
  'scoring.isTargetComplete': { args: { measure: MeasureArg }; result: boolean };
  'scoring.weekResult': {
    args: { measureId: string; week: DateString; through?: DateString; goalEnd?: DateString };
    result: WeekResult;
  };
  'scoring.goalWeekScore': {
    args: { goalId: string; week: DateString; through?: DateString };
    result: number | null;
  };
  'scoring.scorecardWeekScore': {
    args: { scorecardId: ScorecardId; week: DateString; through?: DateString };
    result: number | null;
  };
  'scoring.overallWeekScore': {
    args: { week: DateString; through?: DateString };
    result: number | null;
  };
  'scoring.rankedGoals': { args: { scorecardId: ScorecardId }; result: readonly string[] };
  'scoring.alsoCountingGoals': { args: { scorecardId: ScorecardId }; result: readonly string[] };
  'scoring.goalView': { args: { goalId: string }; result: ScoreView };
  'scoring.scorecardView': { args: { scorecardId: ScorecardId }; result: ScoreView };
  'scoring.overallView': { args: NoArgs; result: ScoreView };
  'scoring.measureView': { args: { measureId: string }; result: MeasureView };
  // All goals in plan order, and one goal's ways to know: one crossing per screen.
  'scoring.goalViews': {
    args: NoArgs;
    result: readonly { readonly id: string; readonly view: ScoreView; readonly pace: Pace }[];
  };
  'scoring.measureViews': {
    args: { goalId: string };
    result: readonly { readonly id: string; readonly view: MeasureView }[];
  };
  'scoring.balanceSpread': { args: NoArgs; result: Balance };
  // The floor of charts drawn together: in steps of 20, never above 60.
  'scoring.chartLowerBound': {
    args: { series: readonly (readonly (number | null)[])[] };
    result: number;
  };
  'scoring.paceOf': { args: { goalId: string }; result: Pace };
  'scoring.isEnded': { args: { goalId: string }; result: boolean };
  'scoring.scoreChange': { args: { a: number; b: number }; result: number };
  'scoring.paceWords': { args: { pace: Partial<Pace> }; result: string };
  'scoring.daysLeftWords': { args: { daysLeft: number; ended: boolean }; result: string };
  'scoring.scoreText': { args: { score: number | null }; result: string };
  'scoring.formatNumber': { args: { n: number }; result: string };
  'scoring.formatAmount': { args: { n: number; unit: string }; result: string };
  'scoring.singularUnit': { args: { n: number; unit: string }; result: string };
  'scoring.isDollarUnit': { args: { unit: string }; result: boolean };
  'scoring.countWords': { args: { n: number; word: string; plural?: string }; result: string };
  'scoring.targetWords': { args: { measure: MeasureArg; endDate?: DateString }; result: string };
  'scoring.valueWords': { args: { measure: MeasureArg; value: number | null }; result: string };
  'scoring.thisWeekWords': { args: { measure: MeasureArg; result: WeekResult }; result: string };
  'scoring.pointsTotal': { args: NoArgs; result: number };
  'scoring.latestPoints': { args: { n: number }; result: readonly PointsEntry[] };
  'scoring.rhythms': { args: NoArgs; result: readonly RhythmInfo[] };
  'scoring.isCheckInDue': { args: { measureId: string }; result: boolean };
  'scoring.dueMeasures': { args: NoArgs; result: readonly string[] };
  'scoring.isHabitDoneNow': { args: { actionId: string }; result: boolean };
  'scoring.dayStreak': { args: NoArgs; result: number };
  'scoring.weekStreak': { args: { goalId: string; limit?: number }; result: number };
  'scoring.urgencyReasons': {
    args: NoArgs;
    result: readonly { readonly reason: UrgencyReason; readonly label: string }[];
  };
  // keepOpen: Me Dos ticked during this visit, ranked as if still open.
  'scoring.rankMeDos': { args: { keepOpen?: readonly string[] }; result: readonly MeDoUrgency[] };
  'scoring.home': { args: { keepOpen?: readonly string[] }; result: HomeAnswer };

  // The one-tap amounts of a how-much check-in, smallest first.
  'scoring.quickAmounts': { args: { measure: MeasureArg }; result: readonly number[] };

  // The goal library and the example plan: fixed tables, nothing read from the session.
  'goals.library': { args: NoArgs; result: readonly LibraryGoal[] };
  // null when no library goal has that id.
  'goals.libraryGoal': { args: { id: string }; result: LibraryGoal | null };
  'goals.libraryDraft': { args: { id: string }; result: GoalDraft };
  // null for a tag that is not a topic.
  'goals.starterSteps': { args: { tag: string }; result: readonly [string, string, string] | null };
  'goals.topics': { args: NoArgs; result: readonly Topic[] };
  // A fresh example plan for that day (today when left out); it is not put in the session.
  // With put, the example also becomes the session's plan.
  'goals.examplePlan': { args: { today?: DateString; put?: boolean }; result: Plan };
  // The builder's library picker drawn whole, with the session's names for the scorecards.
  // A scorecard id that is not one of the four is refused.
  'goals.searchLibrary': { args: SearchLibraryArgs; result: LibraryPickerView };

  // The sentence reader: a goal draft from one plain sentence, and the topics of a text,
  // strongest first. Fast enough to call on every keystroke; neither ever refuses text.
  'goals.readSentence': { args: ReadSentenceArgs; result: GoalDraft };
  'goals.topicTags': { args: TopicTagsArgs; result: readonly TopicTag[] };
  // A plan goal's topics: its library goal's tags, else the topics of its name and want.
  'goals.goalTopicTags': { args: { goalId: string }; result: readonly TopicTag[] };

  // Answers a screen or dialog draws whole, in one crossing.
  'views.planSummary': { args: { plan: Plan }; result: PlanSummary };
  'views.checkIn': { args: CheckInChoice; result: CheckInView };

  // "Get to know me": the questions as compiled in, and what the session plan's answers
  // say. Without scorecards the focus areas come from all four.
  'knowme.questions': { args: NoArgs; result: KnowMeQuestions };
  'knowme.summary': { args: { scorecards?: readonly ScorecardId[] }; result: KnowMeSummary };
  'knowme.focusAreas': {
    args: { scorecards?: readonly ScorecardId[] };
    result: readonly FocusArea[];
  };
  'knowme.tagLabel': { args: { tag: string }; result: string };
  // The personality scale's stop for a stored answer (1 to 5), and back (-10 to 10).
  'knowme.personalityStop': { args: { answer: number }; result: number };
  'knowme.personalityAnswer': { args: { stop: number }; result: number };
  // What "For My Eyes Only" and "My profile" draw, each in one crossing.
  'views.reflection': { args: NoArgs; result: ReflectionView };
  'views.profile': { args: NoArgs; result: ProfileView };
  // The Getting Started hub: the greeting, how many scorecards are set up, and each card.
  'views.hub': { args: NoArgs; result: HubView };

  // Whether a text holds words that suggest self-harm, and the card shown when it does.
  'notes.isCrisisText': { args: { text?: string | null }; result: boolean };
  'notes.supportCard': { args: NoArgs; result: SupportCard };
}

// A plan told in three lines, for choosing between two plans.
export interface PlanSummary {
  readonly nameLine: string;
  readonly counts: string;
  readonly lastChanged: string;
  // No name and no goal: nothing worth saving as a file.
  readonly nothing: boolean;
}

export type MethodName = keyof CoreMethods;
export type MethodArgs<M extends MethodName> = CoreMethods[M]['args'];
export type MethodResult<M extends MethodName> = CoreMethods[M]['result'];

// The map's names at run time, for the test that holds them equal to the core's own list:
// `satisfies` makes the compiler refuse a name missing here or one the map does not have.
const everyMethod = {
  'core.version': true,
  'core.methods': true,
  'dates.today': true,
  'dates.setTodayOverride': true,
  'dates.addDays': true,
  'dates.daysBetween': true,
  'dates.datesFrom': true,
  'dates.weekStart': true,
  'dates.weekEnd': true,
  'dates.shortDate': true,
  'dates.longDate': true,
  'dates.weekdayName': true,
  'dates.weekOfLabel': true,
  'dates.pastWeekStarts': true,
  'dates.relativeDay': true,
  'plan.check': true,
  'plan.upgrade': true,
  'plan.get': true,
  'plan.put': true,
  'plan.fields': true,
  'plan.write': true,
  'plan.read': true,
  'plan.new': true,
  'plan.facts': true,
  'plan.withoutPrivateNotes': true,
  'plan.dispatch': true,
  'scorecards.effective': true,
  'scoring.levels': true,
  'scoring.levelFor': true,
  'scoring.levelInfo': true,
  'scoring.kinds': true,
  'scoring.feelingPercent': true,
  'scoring.feelingWord': true,
  'scoring.measureProgress': true,
  'scoring.isTargetComplete': true,
  'scoring.weekResult': true,
  'scoring.goalWeekScore': true,
  'scoring.scorecardWeekScore': true,
  'scoring.overallWeekScore': true,
  'scoring.rankedGoals': true,
  'scoring.alsoCountingGoals': true,
  'scoring.goalView': true,
  'scoring.scorecardView': true,
  'scoring.overallView': true,
  'scoring.measureView': true,
  'scoring.goalViews': true,
  'scoring.measureViews': true,
  'scoring.balanceSpread': true,
  'scoring.chartLowerBound': true,
  'scoring.paceOf': true,
  'scoring.isEnded': true,
  'scoring.scoreChange': true,
  'scoring.paceWords': true,
  'scoring.daysLeftWords': true,
  'scoring.scoreText': true,
  'scoring.formatNumber': true,
  'scoring.formatAmount': true,
  'scoring.singularUnit': true,
  'scoring.isDollarUnit': true,
  'scoring.countWords': true,
  'scoring.targetWords': true,
  'scoring.valueWords': true,
  'scoring.thisWeekWords': true,
  'scoring.pointsTotal': true,
  'scoring.latestPoints': true,
  'scoring.rhythms': true,
  'scoring.isCheckInDue': true,
  'scoring.dueMeasures': true,
  'scoring.isHabitDoneNow': true,
  'scoring.dayStreak': true,
  'scoring.weekStreak': true,
  'scoring.urgencyReasons': true,
  'scoring.rankMeDos': true,
  'scoring.home': true,
  'scoring.quickAmounts': true,
  'goals.library': true,
  'goals.libraryGoal': true,
  'goals.libraryDraft': true,
  'goals.starterSteps': true,
  'goals.topics': true,
  'goals.examplePlan': true,
  'goals.searchLibrary': true,
  'goals.readSentence': true,
  'goals.topicTags': true,
  'goals.goalTopicTags': true,
  'views.planSummary': true,
  'views.checkIn': true,
  'knowme.questions': true,
  'knowme.summary': true,
  'knowme.focusAreas': true,
  'knowme.tagLabel': true,
  'knowme.personalityStop': true,
  'knowme.personalityAnswer': true,
  'views.reflection': true,
  'views.profile': true,
  'views.hub': true,
  'notes.isCrisisText': true,
  'notes.supportCard': true,
  'start.flow': true,
  'start.view': true,
  'start.continue': true,
  'start.back': true,
  'start.jump': true,
  'start.openPerson': true,
  'start.pick': true,
  'start.turnLine': true,
  'start.reorder': true,
  'start.setWhy': true,
  'start.setTarget': true,
  'start.finish': true,
  'builder.newCard': true,
  'builder.fillFromSentence': true,
  'builder.fillFromLibrary': true,
  'builder.chooseScorecard': true,
  'builder.addMeasure': true,
  'builder.newFormValue': true,
  'builder.changeKind': true,
  'views.goalPage': true,
  'views.goalSettings': true,
  'views.moveDate': true,
  'goalActions.form': true,
  'goalActions.check': true,
  'links.normalise': true,
  'views.goalCard': true,
  'views.measureForm': true,
  'views.measureDialog': true,
  'measures.toSave': true,
  'views.scorecardPage': true,
  'views.plansPage': true,
  'views.mapPage': true,
  'map.arrows': true,
  'guidance.changeWords': true,
  'guidance.proposeChanges': true,
  'guidance.vitalFewPicks': true,
  'guidance.runProposals': true,
  'views.approvalsPage': true,
  'views.proposalCard': true,
  'guidance.approveAllWords': true,
  'meDos.form': true,
  'meDos.check': true,
  'meDos.withGoal': true,
  'meDos.priority': true,
  'views.meDosPage': true,
  'files.planFile': true,
  'files.checkInsSheet': true,
  'files.goalsSheet': true,
  'files.checkImport': true,
  'views.scorecardEditors': true,
  'scorecards.withArea': true,
  'scorecards.withoutArea': true,
} satisfies Record<MethodName, true>;

export const methodNames: readonly MethodName[] = Object.keys(everyMethod) as MethodName[];
