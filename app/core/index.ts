export { call, callJson } from './call';
export { loadCore } from './load';
export type {
  CoreMethods,
  DateString,
  MethodArgs,
  MethodName,
  MethodResult,
  PlanSummary,
} from './methods';
export type { Result } from './result';
export type {
  Balance,
  BalanceLine,
  HomeAnswer,
  HomeGoal,
  HomeHabit,
  HomeMeDo,
  KindInfo,
  LevelInfo,
  LevelName,
  MeasureView,
  MeDoUrgency,
  Pace,
  PaceStatus,
  RhythmInfo,
  ScoreView,
  Trend,
  UrgencyReason,
  WeekResult,
} from './scoring-types';
export type {
  CheckInChoice,
  CheckInGroupView,
  CheckInRowView,
  CheckInView,
  QuickAmount,
} from './views-types';
export type {
  FocusArea,
  GoalLineForOthers,
  GoalLineTerm,
  KnowMeQuestions,
  KnowMeStatement,
  KnowMeSummary,
  PersonalityStatement,
  ProfileView,
  ReflectionView,
  StyleQuestion,
  StyleQuestionId,
  SupportCard,
  Trait,
  TraitId,
  TraitLevel,
  TraitResult,
} from './knowme-types';
export type {
  BorrowView,
  ExamplePersonButton,
  FlowStatus,
  FlowStep,
  FlowView,
  GoalCard,
  NewGoal,
  OwnLine,
  RankRow,
  RankView,
  TargetCheck,
  TargetEditorView,
} from './start-types';
export type { HubProgress, HubScorecard, HubView } from './hub-types';
export type {
  FormField,
  FormPeriod,
  FormProblems,
  FormRole,
  FormValue,
  FormView,
  GoalCardView,
  MeasureRow,
  NewGoalCard,
  Rhythm,
  SmartLetter,
} from './builder-types';
export type { GoalPageAnswer } from './goal-page-types';
export type {
  ChartValueText,
  GoalCalendar,
  GoalChart,
  GoalDoneBox,
  GoalFact,
  GoalProgress,
  GoalProgressMeasure,
  GoalWays,
  GoalWaysFact,
  GoalWaysMeasure,
  MeasureDialogView,
  MeasureFieldsToSave,
  MeasureRemoval,
} from './goal-progress-types';
export type { GoalConnections, GoalJournal, GoalMeActions } from './goal-actions-types';
