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

// The goal builder's library picker for one state of its tools: the scorecard chosen, an
// area (null or left out for all of them) and the search as typed.
export interface SearchLibraryArgs {
  readonly scorecardId: ScorecardId;
  readonly area?: string | null;
  readonly text: string;
}

export interface LibraryPickerGoal {
  readonly id: string;
  readonly name: string;
  readonly want: string;
  readonly area: string;
  // The words of its first target, such as "5 nights per week".
  readonly targetWords: string;
}

// Scorecards by the person's own names.
export interface LibraryPickerScorecard {
  readonly id: ScorecardId;
  readonly name: string;
}

export interface LibraryPickerView {
  // Every library goal, whatever the search.
  readonly total: number;
  // All four, in scorecard order.
  readonly scorecards: readonly LibraryPickerScorecard[];
  readonly scorecard: LibraryPickerScorecard;
  // The chosen scorecard's areas, as the person has set them up.
  readonly areas: readonly string[];
  // The matches in the chosen scorecard (and area), in library order.
  readonly goals: readonly LibraryPickerGoal[];
  // The other scorecards with matches for the same search, whatever the area, in order.
  readonly elsewhere: readonly (LibraryPickerScorecard & { readonly count: number })[];
}
