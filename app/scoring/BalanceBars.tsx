// The four scorecards side by side, so a tilt between them shows at a glance.
import type { ScorecardId } from '../core/plan-types';
import { levelOf, scoreText } from './words';
import './visuals.css';

export interface BalanceItem {
  readonly scorecardId: ScorecardId;
  readonly name: string;
  readonly score: number | null;
}

// A sliver even near zero, so a scored card never looks unscored.
export function balanceFill(score: number): number {
  return Math.max(3, Math.min(100, score));
}

export function balanceName(items: readonly BalanceItem[]): string {
  const rows = items.map((item) =>
    item.score === null ? `${item.name} no score` : `${item.name} ${scoreText(item.score)}`,
  );
  return `Balance: ${rows.join(', ')}`;
}

export interface BalanceBarsProps {
  readonly items: readonly BalanceItem[];
}

export function BalanceBars({ items }: BalanceBarsProps) {
  return (
    <div className="balance-bars" role="img" aria-label={balanceName(items)}>
      {items.map((item) => (
        <div key={item.scorecardId} className="balance-row">
          <span className="balance-name">{item.name}</span>
          <span className="balance-track">
            {item.score !== null && (
              <span
                className={`balance-fill viz-lvl-${levelOf(item.score)}`}
                style={{ width: `${balanceFill(item.score)}%` }}
              />
            )}
          </span>
          <span className="balance-value">
            {item.score === null ? 'Not yet' : scoreText(item.score)}
          </span>
        </div>
      ))}
    </div>
  );
}
