// A chip in the level's soft colour naming a score's level, with its face and, when asked, the
// score itself.
import type { ScoreView } from '../core/scoring-types';
import { Face } from './Face';
import { levelOf, levelWord, scoreText, type FaceLevel } from './words';
import './visuals.css';

// The chip itself, for a level and words already chosen (by the core, for rows of goals).
export function LevelBadge({ level, text }: { readonly level: FaceLevel; readonly text: string }) {
  return (
    <span className={`face-badge viz-lvl-${level}`}>
      <Face level={level} size={18} title="" />
      <span>{text}</span>
    </span>
  );
}

export interface FaceBadgeProps {
  readonly score: number | null;
  readonly showScore?: boolean;
}

export function FaceBadge({ score, showScore = false }: FaceBadgeProps) {
  const level = levelOf(score);
  const word = levelWord(level);
  const text = showScore && score !== null ? `${word} ${scoreText(score)}` : word;
  return <LevelBadge level={level} text={text} />;
}

export interface ViewBadgeProps {
  readonly view: ScoreView;
  readonly showScore?: boolean;
}

export function ViewBadge({ view, showScore = false }: ViewBadgeProps) {
  if (view.provisional) return <LevelBadge level="none" text={`${scoreText(view.score)} so far`} />;
  return <FaceBadge score={view.score} showScore={showScore} />;
}
