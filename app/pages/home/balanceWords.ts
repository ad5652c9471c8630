// The line under the balance bars. The pair and their gap come from the view scores, the
// in-balance figure from the spread of completed scores, as the core reports both.
import type { Balance } from '../../core';
import type { ScorecardId } from '../../plan';
import { countWords } from '../../scoring';

// The one threshold for "tilting", shared with Reports and the balance proposal.
export const tiltingFrom = 25;

export type BalanceLine =
  | { readonly kind: 'tilting'; readonly text: string }
  | { readonly kind: 'inBalance'; readonly text: string }
  | null;

export function balanceLine(balance: Balance, nameOf: (id: ScorecardId) => string): BalanceLine {
  if (balance.spread === null) return null;
  if (balance.spread >= tiltingFrom && balance.highest !== null && balance.lowest !== null) {
    const gap = balance.gap ?? balance.spread;
    return {
      kind: 'tilting',
      text: `${nameOf(balance.highest)} and ${nameOf(balance.lowest)} are ${countWords(gap, 'point')} apart.`,
    };
  }
  if (balance.spread >= tiltingFrom) return null;
  return {
    kind: 'inBalance',
    text: `In balance: your scorecards are within ${countWords(balance.spread, 'point')} of each other.`,
  };
}
