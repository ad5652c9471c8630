// The page's side of editing a scorecard: the built-in names its hints and buttons quote, the
// eight colours' words, the lengths the fields allow and the checks on a new area. The core
// stores and trims whatever is sent (setScorecard), so these only shape what is offered.
import type { Hue, ScorecardId } from '../../core/plan-types';

export const nameLimit = 24;
export const questionLimit = 80;
export const areaLimit = 20;
export const mostAreas = 5;

export const builtInName: Readonly<Record<ScorecardId, string>> = {
  healthy: 'Healthy Me',
  people: 'Me and People',
  money: 'Money and Me',
  better: 'A Better Me',
};

export const builtInQuestion: Readonly<Record<ScorecardId, string>> = {
  healthy: 'Am I taking care of myself?',
  people: 'How am I showing up for the people in my life?',
  money: 'Is the way I am living working?',
  better: 'Am I growing?',
};

export const colours: readonly { readonly hue: Hue; readonly word: string }[] = [
  { hue: 'sea', word: 'Sea' },
  { hue: 'berry', word: 'Berry' },
  { hue: 'cobalt', word: 'Cobalt' },
  { hue: 'iris', word: 'Iris' },
  { hue: 'slate', word: 'Slate' },
  { hue: 'indigo', word: 'Indigo' },
  { hue: 'orchid', word: 'Orchid' },
  { hue: 'plum', word: 'Plum' },
];

// Fields the core counts as "the built-in one": sending all four removes the setup.
export const builtInFields = { name: '', question: '', areas: [], hue: '' } as const;

export type AreaCheck =
  | { readonly ok: true; readonly areas: readonly string[] }
  | { readonly ok: false; readonly message: string };

// The areas after adding `typed`, or why it is refused.
export function withArea(
  areas: readonly string[],
  typed: string,
  scorecardName: string,
): AreaCheck {
  const text = Array.from(typed.trim()).slice(0, areaLimit).join('');
  const lower = text.toLowerCase();
  if (areas.some((area) => area.toLowerCase() === lower)) {
    return { ok: false, message: `${text} is already an area of ${scorecardName}` };
  }
  if (areas.length >= mostAreas) {
    return { ok: false, message: `A scorecard keeps at most ${String(mostAreas)} areas` };
  }
  return { ok: true, areas: [...areas, text] };
}

export const lastAreaMessage = 'A scorecard keeps at least one area';
