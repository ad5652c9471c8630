// The face for a score level: a disc in the level's colour whose mouth tells the level, and a
// dashed outline for "no check-in yet", so a missing score never looks like a bad one.
import type { ScoreView } from '../core/scoring-types';
import { levelOf, levelWord, type FaceLevel } from './words';
import './visuals.css';

export type { FaceLevel } from './words';

export interface FaceProps {
  readonly level: FaceLevel;
  readonly size?: number;
  // The accessible name; "" makes the face decorative.
  readonly title?: string;
}

// The mouth of each level in a 40 × 40 drawing, happiest first.
const MOUTHS: Readonly<Record<Exclude<FaceLevel, 'none'>, string>> = {
  great: 'M11.5 22.5 Q20 34 28.5 22.5 Z',
  good: 'M13 24 Q20 30.5 27 24',
  soso: 'M13.5 26 H26.5',
  slipping: 'M13.5 28 Q20 24.5 26.5 28',
  off: 'M13 29.5 Q20 22 27 29.5',
};

function Features({ level }: { readonly level: Exclude<FaceLevel, 'none'> }) {
  const great = level === 'great';
  return (
    <g className="face-features">
      <circle cx="14" cy="16" r="2.4" />
      <circle cx="26" cy="16" r="2.4" />
      <path className={great ? 'face-mouth face-mouth-open' : 'face-mouth'} d={MOUTHS[level]} />
      {level === 'off' && (
        <>
          <path className="face-brow" d="M10.5 12.5 L16.5 10" />
          <path className="face-brow" d="M29.5 12.5 L23.5 10" />
        </>
      )}
    </g>
  );
}

export function Face({ level, size = 40, title }: FaceProps) {
  const decorative = title === '';
  return (
    <svg
      className={`face face-${level} viz-lvl-${level}`}
      width={size}
      height={size}
      viewBox="0 0 40 40"
      role={decorative ? undefined : 'img'}
      aria-hidden={decorative ? true : undefined}
      aria-label={decorative ? undefined : (title ?? levelWord(level))}
      focusable="false"
    >
      {level === 'none' ? (
        <g className="face-none-lines">
          <circle className="face-none-outline" cx="20" cy="20" r="18" />
          <path d="M11.5 16 H16.5 M23.5 16 H28.5 M14 26 H26" />
        </g>
      ) : (
        <>
          <circle className="face-disc" cx="20" cy="20" r="18.5" />
          <Features level={level} />
        </>
      )}
    </svg>
  );
}

export interface ScoreFaceProps {
  readonly score: number | null;
  readonly size?: number;
  readonly title?: string;
}

export function ScoreFace({ score, size, title }: ScoreFaceProps) {
  return <Face level={levelOf(score)} {...optional({ size, title })} />;
}

export interface ViewFaceProps {
  readonly view: ScoreView;
  readonly size?: number;
  readonly title?: string;
}

// A week still running has no face of its own yet: it shows the empty face, named for what it is.
export function ViewFace({ view, size, title }: ViewFaceProps) {
  if (view.provisional) {
    return <Face level="none" title={title ?? 'This week so far'} {...optional({ size })} />;
  }
  return <ScoreFace score={view.score} {...optional({ size, title })} />;
}

// Optional props may not be handed on as undefined under exact optional property types.
function optional<T extends Record<string, unknown>>(props: T): Partial<T> {
  const out: Partial<T> = {};
  for (const key of Object.keys(props) as (keyof T)[]) {
    if (props[key] !== undefined) out[key] = props[key];
  }
  return out;
}
