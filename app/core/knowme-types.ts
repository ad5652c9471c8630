// The shapes in which "Get to know me" and the support card cross the door.

import type { ScorecardId } from './plan-types';

export type TraitId = 'open' | 'organized' | 'outgoing' | 'warm' | 'steady';
export type StyleQuestionId = 'earlyBird' | 'extrovert' | 'energizedByOthers';
export type TraitLevel = 'high' | 'middle' | 'low';

// Rated on the agree scale; ten per scorecard.
export interface KnowMeStatement {
  readonly id: string;
  readonly scorecardId: ScorecardId;
  readonly tag: string;
  readonly text: string;
}

export interface StyleQuestion {
  readonly id: StyleQuestionId;
  readonly question: string;
  readonly firstEnd: string;
  readonly secondEnd: string;
}

export interface Trait {
  readonly id: TraitId;
  readonly name: string;
  readonly lowPole: string;
  readonly highPole: string;
}

// Answered 1 ("Not like me") to 5 ("A lot like me"); reverse-keyed ones count against
// their trait.
export interface PersonalityStatement {
  readonly id: string;
  readonly trait: TraitId;
  readonly reverse: boolean;
  readonly text: string;
}

export interface KnowMeQuestions {
  readonly statements: readonly KnowMeStatement[];
  readonly styleQuestions: readonly StyleQuestion[];
  readonly traits: readonly Trait[];
  readonly personalityStatements: readonly PersonalityStatement[];
}

export interface FocusArea {
  readonly tag: string;
  readonly label: string;
}

// A trait with all four statements answered has a mean, a level, its words, the marker's
// place on the bar (0 at the low pole, 1 at the high pole) and the bar's description;
// one without has the line that says how far along it is.
export interface TraitResult {
  readonly trait: TraitId;
  readonly name: string;
  readonly lowPole: string;
  readonly highPole: string;
  readonly answered: number;
  readonly progress?: string;
  readonly mean?: number;
  readonly level?: TraitLevel;
  readonly words?: string;
  readonly position?: number;
  readonly description?: string;
}

export interface KnowMeSummary {
  readonly answered: Readonly<Record<ScorecardId, number>>;
  readonly focusAreas: readonly FocusArea[];
  // null while no style question is answered.
  readonly styleSentence: string | null;
  readonly traits: readonly TraitResult[];
  readonly traitLevels: Readonly<Partial<Record<TraitId, TraitLevel>>>;
  readonly personalityAnswered: number;
  readonly personalityTotal: number;
}

export interface SupportCard {
  readonly heading: string;
  readonly body: string;
  readonly footnote: string;
}
