// The plans page as the core draws it: the four scorecards, each with its score and top goals.
import type { ScorecardId } from './plan-types';
import type { LevelName, ScoreView } from './scoring-types';

// A goal's face badge: the face's level ("none" while a week is under way or nothing is
// scored), the face word, and what the chip reads.
export interface GoalBadge {
  readonly level: LevelName | 'none';
  readonly word: string;
  readonly text: string;
}

export interface GoalRow {
  // 1 for the goal ranked first.
  readonly position: number;
  readonly id: string;
  readonly name: string;
  readonly badge: GoalBadge;
}

export interface PlansScorecard {
  readonly id: ScorecardId;
  readonly name: string;
  // Only while business terms are on.
  readonly businessName: string | null;
  readonly question: string;
  readonly areas: readonly string[];
  readonly view: ScoreView;
  readonly scoreText: string;
  readonly face: LevelName | 'none';
  readonly word: string;
  readonly activeCount: number;
  readonly activeText: string;
  // At most three, rank first.
  readonly topGoals: readonly GoalRow[];
  // Any goal of any state lives or counts here: the phone offers "Add a goal", not "Set up".
  readonly hasAnyGoal: boolean;
  // What stands in for the top goals when there are none; null while there are some.
  readonly emptyDesk: string | null;
  readonly emptyPhone: string | null;
  readonly openLabel: string;
  readonly headLabel: string;
  readonly addLabel: string;
  readonly setUpLabel: string;
}

export interface PlansPageAnswer {
  readonly scorecards: readonly PlansScorecard[];
}

export interface PlansPageMethods {
  'views.plansPage': { args: Record<string, never>; result: PlansPageAnswer };
}
