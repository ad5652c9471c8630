// Settings' scorecard editors as the core draws them, and its answers on an area added or
// removed.
import type { Hue, ScorecardId } from './plan-types';

export interface ScorecardEditorWords {
  readonly id: ScorecardId;
  // "Built in: Money and Me. Classic scorecards call this side the financial perspective."
  readonly nameHint: string;
  readonly questionHint: string;
  // "Back to Money and Me".
  readonly backLabel: string;
}

export interface ScorecardEditors {
  readonly nameLimit: number;
  readonly questionLimit: number;
  readonly areaLimit: number;
  readonly mostAreas: number;
  readonly colours: readonly { readonly hue: Hue; readonly word: string }[];
  readonly scorecards: readonly ScorecardEditorWords[];
}

// The areas to store, or the sentence that refuses the change.
export type AreasAnswer = { readonly areas: readonly string[] } | { readonly refused: string };

export interface SettingsPageMethods {
  'views.scorecardEditors': { args: Record<string, never>; result: ScorecardEditors };
  'scorecards.withArea': { args: { id: ScorecardId; typed: string }; result: AreasAnswer };
  'scorecards.withoutArea': { args: { id: ScorecardId; area: string }; result: AreasAnswer };
}
