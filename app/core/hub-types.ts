// The shape in which the Getting Started hub crosses the door.

import type { ScorecardId } from './plan-types';
import type { ScoreView } from './scoring-types';

export interface HubScorecard {
  readonly id: ScorecardId;
  // As the person named and asked it.
  readonly name: string;
  readonly question: string;
  readonly setUp: boolean;
  readonly active: number;
  readonly later: number;
  // "2 active goals, 1 in Later" for a set-up scorecard; null for one not set up.
  readonly goalsLine: string | null;
  // The blurb and what setting up adds, for a scorecard not set up; null for one that is.
  readonly notSetUpLine: string | null;
  // The set-up button drawn as the main one: the first scorecard, in order, not set up.
  readonly mainButton: boolean;
  // The scorecard's score as Home shows it, for its face badge.
  readonly view: ScoreView;
}

export interface HubProgress {
  readonly setUp: number;
  readonly total: number;
  // The ring's accessible name, "2 of 4 scorecards set up", and its centre, "2/4".
  readonly ringLabel: string;
  readonly ringText: string;
  // The bold line beside the ring and the line under it.
  readonly line: string;
  readonly note: string;
}

// Everything the hub draws, in one crossing.
export interface HubView {
  // The line under the heading, with the person's first name when there is one.
  readonly greeting: string;
  readonly progress: HubProgress;
  // The four scorecards in their fixed order.
  readonly scorecards: readonly HubScorecard[];
}
