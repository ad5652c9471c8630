import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ScoreView } from '../core/scoring-types';
import { FaceBadge, ViewBadge } from './FaceBadge';

function view(score: number | null, provisional: boolean): ScoreView {
  return { score, provisional, previous: null, delta: null, trend: null, series: [], soFar: score };
}

describe('FaceBadge and ViewBadge', () => {
  it.each([
    ['Great 92%', 'great', <FaceBadge score={91.6} showScore />],
    ['Great', 'great', <FaceBadge score={91.6} />],
    ['No check-in yet', 'none', <FaceBadge score={null} showScore />],
    ['58% so far', 'none', <ViewBadge view={view(58, true)} showScore />],
    ['So-so 64%', 'soso', <ViewBadge view={view(64, false)} showScore />],
  ])('reads "%s" in the %s colours', (text, level, badge) => {
    const { container } = render(badge);
    const chip = container.firstElementChild;
    expect(chip?.textContent).toBe(text);
    expect(chip?.classList.contains(`viz-lvl-${level}`)).toBe(true);
    // The word says it all: the small face stays out of the reading.
    expect(screen.queryByRole('img')).toBeNull();
  });
});
