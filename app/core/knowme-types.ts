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
  // The scale's stop (-10 to 10) of every stored personality answer that is 1 to 5.
  readonly personalityStops: Readonly<Record<string, number>>;
  // The personality disclosure's line: what it is, then how far along the person is.
  readonly deeperLine: string;
  // The hub's line for the same questions.
  readonly hubLine: string;
}

export interface SupportCard {
  readonly heading: string;
  readonly body: string;
  readonly footnote: string;
}

// What the "For My Eyes Only" body draws from the session plan beyond the stored texts.
export interface ReflectionView {
  // Today's mood when the stored one counts (a number from 1 to 5, rounded), else null.
  readonly mood: number | null;
  // The fields whose text holds words that suggest self-harm: reflection question ids, goal
  // line ids ("short-1"…"long-4"), "mission" and "vision".
  readonly crisis: readonly string[];
  // How many fields each goal-line list shows: one more than its last filled line, 2 to 4.
  readonly goalLineFields: { readonly short: number; readonly long: number };
}

export type GoalLineTerm = 'short' | 'long';

// A filled goal line, trimmed; short ones first, each list in id order.
export interface GoalLineForOthers {
  readonly id: string;
  readonly text: string;
  readonly term: GoalLineTerm;
}

// Everything "My profile" reflects back, in one crossing.
export interface ProfileView {
  // The name trimmed; "" when there is none.
  readonly name: string;
  readonly styleSentence: string | null;
  readonly mission: string;
  readonly vision: string;
  // Over all four scorecards, up to three.
  readonly focusAreas: readonly FocusArea[];
  readonly goalLines: readonly GoalLineForOthers[];
  // Only the traits with a result.
  readonly traits: readonly TraitResult[];
}
