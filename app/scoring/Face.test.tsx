import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ScoreView } from '../core/scoring-types';
import { Face, ScoreFace, ViewFace } from './Face';

function view(score: number | null, provisional = false): ScoreView {
  return { score, provisional, previous: null, delta: null, trend: null, series: [], soFar: null };
}

describe('Face', () => {
  it.each([
    ['great', 'Great'],
    ['good', 'Good'],
    ['soso', 'So-so'],
    ['slipping', 'Slipping'],
    ['off', 'Off course'],
    ['none', 'No check-in yet'],
  ] as const)('a %s face is named %s', (level, name) => {
    render(<Face level={level} />);
    expect(screen.getByRole('img', { name })).toBeTruthy();
  });

  it('takes its name from a title, and hides from readers with an empty one', () => {
    const { container } = render(
      <>
        <Face level="good" title="How it went" />
        <Face level="off" title="" />
      </>,
    );
    expect(screen.getAllByRole('img').map((img) => img.getAttribute('aria-label'))).toEqual([
      'How it went',
    ]);
    expect(container.querySelectorAll('svg[aria-hidden="true"]')).toHaveLength(1);
  });

  it('draws brows only when off course, and the empty face as a dashed outline', () => {
    const { container } = render(
      <>
        <Face level="slipping" />
        <Face level="off" />
        <Face level="none" />
      </>,
    );
    const [slipping, off, none] = [...container.querySelectorAll('svg')];
    expect(slipping?.querySelectorAll('.face-brow')).toHaveLength(0);
    expect(off?.querySelectorAll('.face-brow')).toHaveLength(2);
    expect(none?.querySelector('.face-disc')).toBeNull();
    expect(none?.querySelector('.face-none-outline')).not.toBeNull();
  });
});

describe('ScoreFace and ViewFace', () => {
  it.each([
    [85.5, 'Great'],
    [69.4, 'So-so'],
    [0, 'Off course'],
    [null, 'No check-in yet'],
  ])('a score of %s shows the %s face', (score, name) => {
    render(<ScoreFace score={score} />);
    expect(screen.getByRole('img', { name })).toBeTruthy();
  });

  it('shows the empty face for a week still running, whatever its score', () => {
    const { container } = render(<ViewFace view={view(92, true)} />);
    expect(screen.getByRole('img', { name: 'This week so far' })).toBeTruthy();
    expect(container.querySelector('.face-none')).not.toBeNull();
  });

  it('shows the completed week as its level', () => {
    render(<ViewFace view={view(72)} />);
    expect(screen.getByRole('img', { name: 'Good' })).toBeTruthy();
  });
});
