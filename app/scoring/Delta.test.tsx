import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ScoreView } from '../core/scoring-types';
import { Delta, deltaText } from './Delta';
import { SinceLastWeek } from './SinceLastWeek';

describe('Delta', () => {
  it.each([
    [4.6, '+5', 'good'],
    [-4.4, '-4', 'level'],
    [-5, '-5', 'bad'],
    [-4.6, '-5', 'bad'],
    [4.4, '+4', 'level'],
    [-0.4, '0', 'level'],
    [0, '0', 'level'],
    [12, '+12', 'good'],
  ])('%s shows "%s" in the %s tone', (delta, text, tone) => {
    expect(deltaText(delta)).toEqual({ text, tone });
    const { container } = render(<Delta delta={delta} suffix=" pts" />);
    expect(container.textContent).toBe(`${text} pts`);
    expect(container.firstElementChild?.classList.contains(`tone-${tone}`)).toBe(true);
  });

  it('shows nothing without a delta', () => {
    const { container } = render(<Delta delta={null} />);
    expect(container.innerHTML).toBe('');
  });
});

function view(fields: Partial<ScoreView>): ScoreView {
  return {
    score: 80,
    provisional: false,
    previous: 74,
    delta: 6,
    trend: 'up',
    series: [],
    soFar: null,
    ...fields,
  };
}

describe('SinceLastWeek', () => {
  it('shows the arrow, the change and the words', () => {
    const { container } = render(<SinceLastWeek view={view({})} />);
    expect(screen.getByRole('img', { name: 'Up, good' })).toBeTruthy();
    expect(container.textContent).toBe('+6since last week');
  });

  it('calls a fall not good and takes other words', () => {
    const { container } = render(
      <SinceLastWeek view={view({ delta: -8, trend: 'down' })} words="on the week before" />,
    );
    expect(screen.getByRole('img', { name: 'Down, not good' })).toBeTruthy();
    expect(container.textContent).toContain('on the week before');
  });

  it('marks the first week with a score', () => {
    const { container } = render(<SinceLastWeek view={view({ delta: null, trend: null })} />);
    expect(container.textContent).toBe('First week with a score');
  });

  it.each([
    ['no score', { score: null, delta: null, trend: null }],
    ['a week still running', { provisional: true, delta: null, trend: null }],
  ] as const)('says nothing for %s', (_, fields) => {
    const { container } = render(<SinceLastWeek view={view(fields)} />);
    expect(container.innerHTML).toBe('');
  });
});
