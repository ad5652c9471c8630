import { useLayoutEffect } from 'react';
import { selectEffectiveScorecards, usePlanStore } from '../plan';
import type { EffectiveScorecard, Hue, ScorecardId } from '../core/plan-types';

// The hue each scorecard has in the style sheet itself (its --sc-{id} defaults).
const styleSheetHue: Readonly<Record<ScorecardId, Hue>> = {
  healthy: 'sea',
  people: 'berry',
  money: 'cobalt',
  better: 'iris',
};

const parts = ['', '-soft', '-ink'] as const;

// Points a recoloured scorecard's three colours at its hue set on the root element, and
// takes them away again when it is back to its own colour, so the style sheet's defaults
// (which follow the light and dark sets) apply.
export function applyScorecardColours(
  scorecards: readonly EffectiveScorecard[],
  root: HTMLElement = document.documentElement,
): void {
  for (const scorecard of scorecards) {
    const recoloured = scorecard.custom && scorecard.hue !== styleSheetHue[scorecard.id];
    for (const part of parts) {
      const property = `--sc-${scorecard.id}${part}`;
      if (recoloured) root.style.setProperty(property, `var(--hue-${scorecard.hue}${part})`);
      else root.style.removeProperty(property);
    }
  }
}

// Mounted once by the root; runs whenever the effective scorecards change.
export function useScorecardColours(): void {
  const scorecards = usePlanStore(selectEffectiveScorecards);
  useLayoutEffect(() => {
    applyScorecardColours(scorecards);
  }, [scorecards]);
}
