// A signed change in whole points, coloured once it is big enough to matter.
import './visuals.css';

export type DeltaTone = 'good' | 'bad' | 'level';

export function deltaText(delta: number): { readonly text: string; readonly tone: DeltaTone } {
  // Adding zero turns a rounded -0 into 0, so a tiny fall never prints as "-0".
  const rounded = Math.round(delta) + 0;
  const text = rounded > 0 ? `+${rounded}` : `${rounded}`;
  const tone = rounded >= 5 ? 'good' : rounded <= -5 ? 'bad' : 'level';
  return { text, tone };
}

export interface DeltaProps {
  readonly delta: number | null;
  readonly suffix?: string;
}

export function Delta({ delta, suffix = '' }: DeltaProps) {
  if (delta === null || !Number.isFinite(delta)) return null;
  const { text, tone } = deltaText(delta);
  return <span className={`delta tone-${tone}`}>{`${text}${suffix}`}</span>;
}
