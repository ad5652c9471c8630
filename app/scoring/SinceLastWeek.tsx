// The caption under a score: how it moved since the week before.
import type { ScoreView } from '../core/scoring-types';
import { Delta } from './Delta';
import { TrendArrow } from './TrendArrow';
import './visuals.css';

export interface SinceLastWeekProps {
  readonly view: ScoreView;
  readonly words?: string;
}

export function SinceLastWeek({ view, words = 'since last week' }: SinceLastWeekProps) {
  if (view.score === null || view.provisional) return null;
  if (view.delta === null) {
    return <span className="since-last-week since-first">First week with a score</span>;
  }
  const good = view.trend === 'up' ? true : view.trend === 'down' ? false : null;
  return (
    <span className="since-last-week">
      <TrendArrow direction={view.trend} good={good} size={14} />
      <Delta delta={view.delta} trend={view.trend} />
      <span>{words}</span>
    </span>
  );
}
