// The words that go with a score: level words and meanings come from the core's level table,
// the encouragement lines belong to the pictures.
import { call } from '../core';
import type { LevelInfo, LevelName, ScoreView } from '../core/scoring-types';

export type FaceLevel = LevelName | 'none';

export const NO_CHECK_IN_YET = 'No check-in yet';

const ENCOURAGEMENT: Readonly<Record<LevelName, string>> = {
  great: 'Keep doing what works.',
  good: 'A small push gets you on course.',
  soso: 'A little attention brings it back.',
  slipping: 'Pick one thing to adjust.',
  off: 'A small change is a fine place to start.',
};

// The table never changes while the page runs, so one crossing is enough.
let levelTable: readonly LevelInfo[] | null = null;

function levels(): readonly LevelInfo[] {
  if (levelTable === null) {
    const answer = call('scoring.levels', {});
    if (!answer.ok) return [];
    levelTable = answer.value;
  }
  return levelTable;
}

function levelInfo(name: LevelName): LevelInfo | undefined {
  return levels().find((info) => info.name === name);
}

export interface LevelBand {
  readonly level: LevelName;
  readonly from: number;
  readonly to: number;
}

// The stretch of 0 to 100 each level covers, lowest first: from its own lowest score up to
// the next level's, as the core's level table draws the lines.
export function levelBands(): readonly LevelBand[] {
  const sorted = [...levels()].sort((a, b) => a.lowest - b.lowest);
  return sorted.map((info, i) => ({
    level: info.name,
    from: info.lowest,
    to: sorted[i + 1]?.lowest ?? 100,
  }));
}

// The level a score reaches, or none without one (or when the core cannot tell).
export function levelOf(score: number | null): FaceLevel {
  if (score === null || !Number.isFinite(score)) return 'none';
  const answer = call('scoring.levelFor', { score });
  return answer.ok ? answer.value : 'none';
}

export function levelWord(level: FaceLevel): string {
  if (level === 'none') return NO_CHECK_IN_YET;
  return levelInfo(level)?.word ?? level;
}

// "1,250": the core's number format, so every screen writes numbers alike.
export function formatNumber(n: number): string {
  const answer = call('scoring.formatNumber', { n });
  return answer.ok ? answer.value : String(n);
}

// "1 point", "30 points": the core's counting words.
export function countWords(n: number, word: string): string {
  const answer = call('scoring.countWords', { n, word });
  // The core words every count; a refusal only ever meets a number it cannot read.
  return answer.ok ? answer.value : `${n} ${word}`;
}

// "86%", or the core's words for no score.
export function scoreText(score: number | null): string {
  const answer = call('scoring.scoreText', { score: score ?? null });
  if (answer.ok) return answer.value;
  return score === null ? 'No score yet' : `${Math.round(score)}%`;
}

export function scoreWord(score: number | null): string {
  return levelWord(levelOf(score));
}

export function viewWord(view: ScoreView): string {
  if (view.score === null) return NO_CHECK_IN_YET;
  if (view.provisional) return 'So far this week';
  return scoreWord(view.score);
}

export function scoreSentence(score: number | null): string {
  const level = levelOf(score);
  if (level === 'none') return 'Check in to see your first score.';
  const meaning = levelInfo(level)?.meaning ?? levelWord(level);
  return `${meaning}. ${ENCOURAGEMENT[level]}`;
}

export function viewSentence(view: ScoreView): string {
  if (view.provisional) {
    return 'The first week is still in progress. A face appears once the week is complete.';
  }
  return scoreSentence(view.score);
}

// The floor shared by charts drawn together, as the core sets it.
export function chartLowerBound(series: readonly (readonly (number | null)[])[]): number {
  const answer = call('scoring.chartLowerBound', { series });
  return answer.ok ? answer.value : 0;
}
