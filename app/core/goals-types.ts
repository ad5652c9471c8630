// The shapes in which the goal library and its topics cross the door.

import type { GoalDraft, ScorecardId } from './plan-types';

// A ready-made goal: a goal draft with its own id and topic tags, never linked itself.
export interface LibraryGoal extends Omit<GoalDraft, 'libraryId' | 'communityId'> {
  readonly id: string;
  readonly firstAction: string;
  // One or two topics; the first is the main one.
  readonly tags: readonly string[];
}

export interface Topic {
  readonly tag: string;
  readonly label: string;
  readonly scorecardId: ScorecardId;
  readonly steps: readonly [string, string, string];
}

// A topic's tag, such as "movement" or "saving" (see `Topic`).
export type TopicTag = string;

// The scorecard hint fixes the draft's scorecard; without one the reader chooses.
export interface ReadSentenceArgs {
  readonly sentence: string;
  readonly scorecardId?: ScorecardId;
}

// With a scorecard, only that scorecard's topics.
export interface TopicTagsArgs {
  readonly text: string;
  readonly scorecardId?: ScorecardId;
}
