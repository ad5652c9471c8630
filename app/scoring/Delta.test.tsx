import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import type { ScoreView } from '../core/scoring-types';
import { Delta, deltaText } from './Delta';
import { SinceLastWeek } from './SinceLastWeek';

describe('Delta', () => {
  // The tone is the trend the core worked out; the page only writes the signed number.
  it.each([
    [4.6, 'up', '+5', 'good'],
    [-4.4, 'level', '-4', 'level'],
    [-5, 'down', '-5', 'bad'],
    [-0.4, 'level', '0', 'level'],
    [0, null, '0', 'level'],
    [12, 'up', '+12', 'good'],
  ] as const)('%s trending %s shows "%s" in the %s tone', (delta, trend, text, tone) => {
    expect(deltaText(delta)).toBe(text);
    const { container } = render(<Delta delta={delta} trend={trend} suffix=" pts" />);
    expect(container.textContent).toBe(`${text} pts`);
    expect(container.firstElementChild?.classList.contains(`tone-${tone}`)).toBe(true);
  });

  it('shows nothing without a delta', () => {
    const { container } = render(<Delta delta={null} trend={null} />);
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
