// Which way a score went, coloured by whether that way is good.
import { ArrowDown, ArrowRight, ArrowUp } from 'lucide-react';
import type { Trend } from '../core/scoring-types';
import './visuals.css';

export type Tone = 'good' | 'bad' | 'neutral';

export function trendTone(direction: Trend | null, good: boolean | null): Tone {
  if (direction === null || direction === 'level' || good === null) return 'neutral';
  return good ? 'good' : 'bad';
}

export function trendName(direction: Trend | null, good: boolean | null): string {
  if (direction === null) return 'No trend yet';
  if (direction === 'level') return 'Level';
  const tone = trendTone(direction, good);
  const way = direction === 'up' ? 'Up' : 'Down';
  if (tone === 'neutral') return way;
  return `${way}, ${tone === 'good' ? 'good' : 'not good'}`;
}

export interface TrendArrowProps {
  readonly direction: Trend | null;
  readonly good?: boolean | null;
  readonly size?: number;
  readonly label?: string;
}

const ICONS = { up: ArrowUp, down: ArrowDown, level: ArrowRight } as const;

export function TrendArrow({ direction, good = null, size = 16, label }: TrendArrowProps) {
  const tone = trendTone(direction, good);
  const Icon = direction === null ? null : ICONS[direction];
  return (
    <span
      className={`trend-arrow tone-${tone}`}
      role="img"
      aria-label={label ?? trendName(direction, good)}
      style={{ width: size, height: size }}
    >
      {Icon === null ? (
        <span className="trend-empty" aria-hidden="true" />
      ) : (
        <Icon size={size} strokeWidth={2.5} aria-hidden="true" focusable="false" />
      )}
    </span>
  );
}
