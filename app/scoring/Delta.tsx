// A signed change in whole points, coloured by the trend the core gave it.
import type { Trend } from '../core/scoring-types';
import './visuals.css';

export type DeltaTone = 'good' | 'bad' | 'level';

const tones: Readonly<Record<Trend, DeltaTone>> = { up: 'good', down: 'bad', level: 'level' };

export function deltaText(delta: number): string {
  // Adding zero turns a rounded -0 into 0, so a tiny fall never prints as "-0".
  const rounded = Math.round(delta) + 0;
  return rounded > 0 ? `+${rounded}` : `${rounded}`;
}

export interface DeltaProps {
  readonly delta: number | null;
  readonly trend: Trend | null;
  readonly suffix?: string;
}

export function Delta({ delta, trend, suffix = '' }: DeltaProps) {
  if (delta === null || !Number.isFinite(delta)) return null;
  const tone = trend === null ? 'level' : tones[trend];
  return <span className={`delta tone-${tone}`}>{`${deltaText(delta)}${suffix}`}</span>;
}
