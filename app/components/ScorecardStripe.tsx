import { selectEffectiveScorecards, usePlanStore } from '../plan';
import './controls.css';

export interface ScorecardStripeProps {
  readonly tall?: boolean;
}

// The four scorecards' colours side by side, in the core's order of scorecards.
export function ScorecardStripe({ tall = false }: ScorecardStripeProps) {
  const scorecards = usePlanStore((state) => selectEffectiveScorecards(state));
  return (
    <div className={`sc-stripe${tall ? ' sc-stripe-tall' : ''}`} aria-hidden="true">
      {scorecards.map(({ id }) => (
        <span key={id} style={{ background: `var(--sc-${id})` }} />
      ))}
    </div>
  );
}
