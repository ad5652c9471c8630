// A face for a score level. (First form: a disc in the level's colour; the features follow.)
import type { LevelName } from '../core/scoring-types';

export type FaceLevel = LevelName | 'none';

export interface FaceProps {
  readonly level: FaceLevel;
  readonly size?: number;
  // The accessible name; "" makes the face decorative.
  readonly title?: string;
}

export function Face({ level, size = 40, title }: FaceProps) {
  const decorative = title === '';
  return (
    <svg
      width={size}
      height={size}
      viewBox="0 0 40 40"
      role={decorative ? undefined : 'img'}
      aria-hidden={decorative ? true : undefined}
      aria-label={decorative ? undefined : (title ?? level)}
    >
      <circle cx="20" cy="20" r="18" fill={`var(--face-${level})`} />
    </svg>
  );
}
