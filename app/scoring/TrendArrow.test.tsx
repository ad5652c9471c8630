import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { TrendArrow } from './TrendArrow';

describe('TrendArrow', () => {
  it.each([
    [null, true, 'No trend yet', 'neutral'],
    ['level', true, 'Level', 'neutral'],
    ['level', false, 'Level', 'neutral'],
    ['up', true, 'Up, good', 'good'],
    ['up', false, 'Up, not good', 'bad'],
    ['down', false, 'Down, not good', 'bad'],
    ['down', true, 'Down, good', 'good'],
    ['up', null, 'Up', 'neutral'],
    ['down', null, 'Down', 'neutral'],
  ] as const)('%s with good %s is named "%s" in the %s tone', (direction, good, name, tone) => {
    render(<TrendArrow direction={direction} good={good} />);
    const arrow = screen.getByRole('img', { name });
    expect(arrow.classList.contains(`tone-${tone}`)).toBe(true);
  });

  it('takes a given label as its name', () => {
    render(<TrendArrow direction="up" good label="Rising" />);
    expect(screen.getByRole('img', { name: 'Rising' })).toBeTruthy();
  });
});
