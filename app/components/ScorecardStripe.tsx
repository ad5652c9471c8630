import './controls.css';

export interface ScorecardStripeProps {
  readonly tall?: boolean;
}

const ids = ['healthy', 'people', 'money', 'better'] as const;

export function ScorecardStripe({ tall = false }: ScorecardStripeProps) {
  return (
    <div className={`sc-stripe${tall ? ' sc-stripe-tall' : ''}`} aria-hidden="true">
      {ids.map((id) => (
        <span key={id} style={{ background: `var(--sc-${id})` }} />
      ))}
    </div>
  );
}
