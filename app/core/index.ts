export { call, callJson } from './call';
export { loadCore } from './load';
export type { CoreMethods, DateString, MethodArgs, MethodName, MethodResult } from './methods';
export type { Result } from './result';
export type {
  Balance,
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
