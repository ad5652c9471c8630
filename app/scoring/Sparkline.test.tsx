import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { Sparkline, sparklineShape } from './Sparkline';

// 104 × 28 leaves a 96-wide, 20-high drawing area inside the 4-unit padding.
const W = 104;
const H = 28;

describe('sparklineShape', () => {
  it('breaks at missing values and marks the very last point', () => {
    const { segments, marker } = sparklineShape([null, 50, null, 60, 70], W, H);
    expect(segments.map((segment) => segment.map(({ x, y }) => [x, y]))).toEqual([
      [[28, 14]],
      [
        [76, 12],
        [100, 10],
      ],
    ]);
    expect(marker).toMatchObject({ x: 100, y: 10 });
  });

  it.each([
    ['a lone value sits in the middle', [50], 0, 100, [52, 14]],
    ['values past max are held at the top', [150], 0, 100, [52, 4]],
    ['values below min are held at the bottom', [-10], 0, 100, [52, 24]],
    ['a zero range counts as one', [60], 60, 60, [52, 24]],
    ['a narrower scale spreads the values', [80], 60, 100, [52, 14]],
  ])('%s', (_, values, min, max, point) => {
    const { segments } = sparklineShape(values, W, H, min, max);
    expect(segments[0]?.map(({ x, y }) => [x, y])).toEqual([point]);
  });

  it('has nothing to mark without values', () => {
    expect(sparklineShape([null, null], W, H)).toEqual({ segments: [], marker: null });
  });
});

describe('Sparkline', () => {
  it('draws a dot for a lone value, a line with its area for a run, and the marker', () => {
    const { container } = render(
      <Sparkline values={[null, 50, null, 60, 70]} width={W} height={H} label="Healthy" />,
    );
    expect(screen.getByRole('img', { name: 'Healthy' })).toBeTruthy();
    expect(container.querySelectorAll('.sparkline-dot')).toHaveLength(1);
    expect(container.querySelectorAll('.sparkline-line')).toHaveLength(1);
    expect(container.querySelector('.sparkline-area')?.getAttribute('d')).toBe(
      'M76 12 L100 10 L100 28 L76 28 Z',
    );
    const marker = container.querySelector('.sparkline-marker');
    expect([marker?.getAttribute('cx'), marker?.getAttribute('cy')]).toEqual(['100', '10']);
    expect(container.querySelector('.sparkline-empty')).toBeNull();
  });

  it('draws a dashed line across the middle when there is nothing to show', () => {
    const { container } = render(<Sparkline values={[]} width={W} height={H} label="Money" />);
    const line = container.querySelector('.sparkline-empty');
    expect([line?.getAttribute('y1'), line?.getAttribute('y2')]).toEqual(['14', '14']);
    expect(container.querySelector('.sparkline-marker')).toBeNull();
  });
});
