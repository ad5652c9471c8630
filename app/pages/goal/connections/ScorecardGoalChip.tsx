// A goal as a chip in its scorecard's colours, as the scorecard chips draw theirs.
import type { CSSProperties, ReactNode } from 'react';
import type { ScorecardId } from '../../../core/plan-types';

export function scorecardChipStyle(scorecardId: ScorecardId): CSSProperties {
  return {
    color: `var(--sc-${scorecardId}-ink)`,
    ['--chip-sc' as string]: `var(--sc-${scorecardId})`,
    ['--chip-sc-soft' as string]: `var(--sc-${scorecardId}-soft)`,
  };
}

export function ScorecardGoalChip({
  scorecardId,
  pressed,
  onClick,
  children,
}: {
  readonly scorecardId: ScorecardId;
  readonly pressed?: boolean;
  readonly onClick: () => void;
  readonly children: ReactNode;
}) {
  return (
    <button
      type="button"
      className="chip sc-chip"
      aria-pressed={pressed}
      style={scorecardChipStyle(scorecardId)}
      onClick={onClick}
    >
      {children}
    </button>
  );
}
