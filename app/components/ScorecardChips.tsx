import { selectEffectiveScorecards, usePlanStore } from '../plan';
import type { ScorecardId } from '../core/plan-types';
import './controls.css';

export interface ScorecardChipsProps {
  readonly value: readonly ScorecardId[];
  readonly onChange: (value: ScorecardId[]) => void;
  readonly max?: number;
}

export function ScorecardChips({ value, onChange, max = 4 }: ScorecardChipsProps) {
  const scorecards = usePlanStore(selectEffectiveScorecards);
  return (
    <div role="group" aria-label="Scorecards" className="chips sc-chips">
      {scorecards.map((scorecard) => {
        const pressed = value.includes(scorecard.id);
        return (
          <button
            key={scorecard.id}
            type="button"
            aria-pressed={pressed}
            className="chip sc-chip"
            style={{
              color: `var(--sc-${scorecard.id}-ink)`,
              ['--chip-sc' as string]: `var(--sc-${scorecard.id})`,
              ['--chip-sc-soft' as string]: `var(--sc-${scorecard.id}-soft)`,
            }}
            onClick={() => {
              if (pressed) onChange(value.filter((id) => id !== scorecard.id));
              else if (value.length < max) onChange([...value, scorecard.id]);
            }}
          >
            {scorecard.name}
          </button>
        );
      })}
    </div>
  );
}
