// The shapes in which scores, views, pace and Home's one answer cross the door. A missing
// score is null, never 0.

import type { DateString, DraftMeasure, MeasureKind, Rhythm, ScorecardId } from './plan-types';

export type LevelName = 'great' | 'good' | 'soso' | 'slipping' | 'off';
export type Trend = 'up' | 'down' | 'level';
export type PaceStatus = 'ahead' | 'behind' | 'onPace' | 'done' | 'none';
export type UrgencyReason = 'overdue' | 'dueToday' | 'dueSoon' | 'helpsBehindGoal' | 'highPriority';

export interface LevelInfo {
  readonly name: LevelName;
  readonly level: number;
  readonly word: string;
  readonly meaning: string;
  // The lowest rounded score that reaches the level.
  readonly lowest: number;
}

export interface KindInfo {
  readonly kind: MeasureKind;
  readonly name: string;
  readonly prompt: string;
  readonly hint: string;
}

export interface WeekResult {
  readonly actual: number | null;
  readonly score: number | null;
}

export interface ScoreView {
  readonly score: number | null;
  readonly provisional: boolean;
  readonly previous: number | null;
  readonly delta: number | null;
  readonly trend: Trend | null;
  // Twelve completed weeks, oldest first; the last is last week.
  readonly series: readonly (number | null)[];
  readonly soFar: number | null;
}

export interface MeasureView extends ScoreView {
  readonly results: readonly WeekResult[];
  readonly soFarResult: WeekResult;
  readonly lastActual: number | null;
  readonly prevActual: number | null;
  readonly numberTrend: Trend | null;
}

export interface Pace {
  readonly status: PaceStatus;
  readonly days: number | null;
  readonly progress: number | null;
  readonly daysLeft: number;
  readonly totalDays: number;
  readonly elapsed: number;
  readonly firstWeek?: boolean;
}

// Balance: the spread of completed scores, and the pair a screen names with their gap.
export interface Balance {
  readonly spread: number | null;
  readonly highest: ScorecardId | null;
  readonly lowest: ScorecardId | null;
  readonly gap: number | null;
}

export interface BalanceLine {
  readonly kind: 'tilting' | 'inBalance';
  readonly text: string;
}

export interface RhythmInfo {
  readonly rhythm: Rhythm;
  readonly words: string;
  readonly perWeek: number;
}

export interface MeDoUrgency {
  readonly id: string;
  readonly urgency: number;
  readonly reason: UrgencyReason | null;
}

// A Me Do as Home lists it: its urgency, with the due line and the chip's label.
export interface HomeMeDo extends MeDoUrgency {
  // "Due today", "Due tomorrow", "Due yesterday" or "Due {short date}"; null without a due date.
  readonly dueWords: string | null;
  readonly reasonLabel: string | null;
}

export interface HomeHabit {
  readonly id: string;
  readonly goalId: string;
  readonly doneNow: boolean;
  // "Every day", "Every week, done {weekday}" or "Every week".
  readonly rhythmWords: string;
}

export interface HomeGoal {
  readonly id: string;
  readonly view: ScoreView;
  readonly scoreText: string;
  readonly pace: Pace;
  readonly paceWords: string;
  readonly ended: boolean;
  readonly daysLeftWords: string;
  readonly weekStreak: number;
}

// Everything Home draws, in one crossing.
export interface HomeAnswer {
  readonly today: DateString;
  readonly todayWeekday: string;
  readonly todayShortDate: string;
  // "Week of {date}" for last week's Monday.
  readonly lastWeekLabel: string;
  readonly overall: ScoreView;
  readonly overallText: string;
  readonly scorecards: readonly {
    readonly id: ScorecardId;
    // Some ranked goal or goal also counting: otherwise Home invites setting it up.
    readonly hasGoals: boolean;
    readonly view: ScoreView;
    readonly scoreText: string;
  }[];
  // Active goals in Home's order: scorecard, rank, creation.
  readonly goals: readonly HomeGoal[];
  // The floor the four scorecard charts share.
  readonly chartFloor: number;
  // With the sentence under the balance bars, null before two scorecards have a week scored.
  readonly balance: Balance & { readonly line: BalanceLine | null };
  // Measures due for a check-in today, goal by goal in Home's order.
  readonly due: readonly string[];
  readonly dayStreak: number;
  // "You have checked in 3 days in a row.", and with the longest goal streak after it.
  readonly dayStreakWords: string;
  readonly streakWords: string;
  // The active goal with the longest run of Good weeks; null when none has one.
  readonly streakGoal: { readonly id: string; readonly weeks: number } | null;
  // Up to three goals that most need attention, most first.
  readonly focus: readonly string[];
  readonly proposalsWaiting: number;
  // "2 proposals"
  readonly proposalsWords: string;
  readonly meDos: readonly HomeMeDo[];
  // Habits of active goals in Home's order: daily first, then goal order, then their own.
  readonly habits: readonly HomeHabit[];
  readonly pointsTotal: number;
  // "1 point", "1,250 points".
  readonly pointsWords: string;
}

// A measure handed in for wording or progress: the draft's fields, any missing ones default.
export type MeasureArg = Partial<DraftMeasure>;
