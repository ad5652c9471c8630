import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { Gauge, bandPath, gaugeName, gaugePoint, needleAngle } from './Gauge';
import { levelBands } from './words';

const round = (n: number) => Math.round(n * 100) / 100;

function opacities(container: HTMLElement): Record<string, string | null> {
  const bands = [...container.querySelectorAll('.gauge-band')];
  return Object.fromEntries(
    bands.map((band, i) => [levelBands()[i]?.level ?? '?', band.getAttribute('opacity')]),
  );
}

describe('gauge geometry', () => {
  it("draws the core's level table as five bands from 0 to 100", () => {
    expect(levelBands().map((band) => [band.level, band.from, band.to])).toEqual([
      ['off', 0, 40],
      ['slipping', 40, 60],
      ['soso', 60, 70],
      ['good', 70, 86],
      ['great', 86, 100],
    ]);
  });

  it.each([
    [0, -90],
    [50, 0],
    [86, 64.8],
    [100, 90],
    [-20, -90],
    [140, 90],
  ])('a score of %s turns the needle to %s degrees from straight up', (score, angle) => {
    expect(needleAngle(score)).toBeCloseTo(angle, 9);
  });

  it('sets 86 at 154.8 degrees from the left end', () => {
    expect(needleAngle(86) + 90).toBeCloseTo(154.8, 9);
  });

  it('places 0 at the left end, 50 at the top and 100 at the right end', () => {
    const [left, top, right] = [0, 50, 100].map((s) => gaugePoint(s, 82));
    expect(left?.x).toBeCloseTo(18);
    expect(left?.y).toBeCloseTo(100);
    expect(top?.x).toBeCloseTo(100);
    expect(top?.y).toBeCloseTo(18);
    expect(right?.x).toBeCloseTo(182);
    expect(right?.y).toBeCloseTo(100);
  });

  it('leaves a gap of 1.1 on each side of a join and caps only the two outer ends', () => {
    const [off, slipping, , , great] = levelBands().map((band) => bandPath(band));
    // The off band begins at the outer edge of the left end; slipping begins 1.1 past 40.
    expect(off?.startsWith('M10.5 100 ')).toBe(true);
    const [startX, startY, endX, endY] = (slipping ?? '')
      .split(/[ A-Z]+/)
      .filter((n) => n !== '')
      .map(Number)
      .filter((_, i) => [0, 1, 7, 8].includes(i));
    const start = gaugePoint(41.1, 89.5);
    const end = gaugePoint(58.9, 89.5);
    expect([startX, startY, endX, endY]).toEqual([
      round(start.x),
      round(start.y),
      round(end.x),
      round(end.y),
    ]);
    expect(off?.match(/A7\.5 /g)).toHaveLength(1);
    expect(great?.match(/A7\.5 /g)).toHaveLength(1);
    expect(slipping).not.toContain('A7.5');
  });
});

describe('Gauge', () => {
  it('lights the band of the score and dims the others', () => {
    const { container } = render(<Gauge score={86} />);
    expect(opacities(container)).toEqual({
      off: '0.34',
      slipping: '0.34',
      soso: '0.34',
      good: '0.34',
      great: '1',
    });
    const needle = container.querySelector('.gauge-needle');
    expect(needle?.getAttribute('data-angle')).toBe('64.8');
    expect(needle?.classList.contains('gauge-needle-provisional')).toBe(false);
  });

  it('lights a week so far at 0.6 with a lighter needle', () => {
    const { container } = render(<Gauge score={86} provisional />);
    expect(opacities(container).great).toBe('0.6');
    expect(container.querySelector('.gauge-needle-provisional')).not.toBeNull();
  });

  it('draws every band faint and no needle without a score', () => {
    const { container } = render(<Gauge score={null} />);
    expect(new Set(Object.values(opacities(container)))).toEqual(new Set(['0.28']));
    expect(container.querySelector('.gauge-needle')).toBeNull();
  });

  it('keeps the drawing 118 high for every 200 wide', () => {
    render(<Gauge score={50} width={300} />);
    expect(screen.getByRole('img').getAttribute('height')).toBe('177');
  });

  it.each([
    [null, false, undefined, 'No score yet'],
    [86, false, undefined, '86%, Great'],
    [69.6, false, 'Healthy', 'Healthy: 70%, Good'],
    [33, true, 'Overall', 'Overall: 33%, Off course, this week so far'],
  ])('names %s (provisional %s, label %s) "%s"', (score, provisional, label, name) => {
    expect(gaugeName(score, provisional, label)).toBe(name);
    render(
      <Gauge score={score} provisional={provisional} {...(label === undefined ? {} : { label })} />,
    );
    expect(screen.getByRole('img', { name })).toBeTruthy();
  });
});
