// One scorecard's page as the core draws it, in one answer.
import type { ScoreView, Trend } from './scoring-types';
import type { ScorecardId } from './plan-types';

// What every listed goal carries.
export interface ScorecardGoal {
  readonly id: string;
  readonly name: string;
  readonly area: string | null;
  readonly view: ScoreView;
}

export interface ScorecardPick {
  readonly label: string;
  readonly goalId: string;
  readonly name: string;
  readonly view: ScoreView;
}

export interface ScorecardHero {
  // The level's meaning with its full stop, shown in bold, when last week's score is complete.
  readonly meaning: string | null;
  readonly text: string | null;
  readonly picks: readonly ScorecardPick[];
  // Whether to offer adjusting the route.
  readonly adjust: boolean;
}

export type KeyNumberChange =
  | { readonly kind: 'score'; readonly trend: Trend | null; readonly delta: number | null }
  | { readonly kind: 'count'; readonly direction: Trend; readonly text: string };

export interface KeyNumber {
  readonly label: string;
  readonly value: string;
  readonly before: string;
  readonly change: KeyNumberChange | null;
}

export interface RankedGoalRow extends ScorecardGoal {
  readonly rank: number;
  readonly rankText: string;
  readonly target: string;
  readonly scoreText: string;
  readonly line: string;
  readonly daysLeft: number;
  readonly totalDays: number;
  readonly journalCount: number;
  readonly journalLabel: string;
}

export interface ScorecardPeriods {
  // The words instead of the chart while there is no score in the twelve weeks.
  readonly empty: string | null;
  readonly labels?: readonly string[];
  readonly last?: readonly (number | null)[];
  readonly before?: readonly (number | null)[];
  readonly min?: number;
  readonly label?: string;
  readonly note?: string | null;
}

export interface ScorecardEffort {
  readonly total: string;
  readonly rows: readonly {
    readonly area: string;
    readonly goals: string;
    readonly count: number;
    // The bar's length next to the largest count, 0..1.
    readonly share: number;
  }[];
  readonly note: string;
}

export interface ScorecardShelf {
  readonly count: string;
  // The six-active line; only Later has one.
  readonly full?: string | null;
  readonly rows: readonly (ScorecardGoal & {
    readonly line?: string | null;
    readonly canActivate?: boolean;
  })[];
}

interface ScorecardPageBase {
  readonly id: ScorecardId;
  readonly name: string;
  // Only while business terms are on.
  readonly businessName: string | null;
  readonly question: string;
  readonly hasGoals: boolean;
  readonly activeText: string;
  readonly later: ScorecardShelf | null;
  readonly done: ScorecardShelf | null;
}

// A scorecard with no goal living or counting here draws only its invitation and shelves.
export interface EmptyScorecardPage extends ScorecardPageBase {
  readonly hasGoals: false;
  readonly empty: { readonly title: string; readonly text: string; readonly button: string };
}

export interface FullScorecardPage extends ScorecardPageBase {
  readonly hasGoals: true;
  readonly empty: null;
  readonly view: ScoreView;
  readonly scoreText: string;
  readonly hero: ScorecardHero;
  readonly keyNumbers: readonly KeyNumber[];
  readonly ranked: {
    readonly none: string | null;
    readonly addFirst: string;
    readonly rows: readonly RankedGoalRow[];
  };
  readonly also: readonly (ScorecardGoal & { readonly line: string })[];
  readonly periods: ScorecardPeriods;
  readonly effort: ScorecardEffort;
}

export type ScorecardPageAnswer = EmptyScorecardPage | FullScorecardPage;

export interface ScorecardPageMethods {
  // Null when the id is not one of the four scorecards.
  'views.scorecardPage': { args: { id: string }; result: ScorecardPageAnswer | null };
}
