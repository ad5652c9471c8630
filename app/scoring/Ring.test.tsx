import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { DaysLeftRing, Ring, ringArc } from './Ring';

describe('Ring', () => {
  it.each([
    [0.25, 0.25],
    [1.4, 1],
    [-0.2, 0],
    [Number.NaN, 0],
  ])('runs a value of %s over %s of the circle', (value, fraction) => {
    const arc = ringArc(value, 48, 6);
    expect(arc.radius).toBe(21);
    expect(arc.fraction).toBe(fraction);
    expect(arc.offset).toBeCloseTo(arc.circumference * (1 - fraction));
  });

  it('shows its centre content and is named by its label', () => {
    const { container } = render(
      <Ring value={0.5} label="Half done">
        50%
      </Ring>,
    );
    expect(screen.getByRole('img', { name: 'Half done' })).toBeTruthy();
    expect(container.textContent).toBe('50%');
  });

  it('draws no arc at nothing done, where a round cap would leave a dot', () => {
    const { container } = render(<Ring value={0} label="Not started" />);
    expect(container.querySelector('.ring-arc')).toBeNull();
  });
});

describe('DaysLeftRing', () => {
  it.each([
    [1, 30, '1 day left of 30', '1day left'],
    [0, 30, '0 days left of 30', '0days left'],
    [24, 90, '24 days left of 90', '24days left'],
  ])('%s of %s is named "%s"', (daysLeft, totalDays, name, text) => {
    const { container } = render(<DaysLeftRing daysLeft={daysLeft} totalDays={totalDays} />);
    expect(screen.getByRole('img', { name })).toBeTruthy();
    expect(container.textContent).toBe(text);
  });

  it('fills with the time gone, and whole when the goal has no days', () => {
    const { container, rerender } = render(<DaysLeftRing daysLeft={15} totalDays={60} />);
    const arc = () => container.querySelector('.ring-arc');
    const { circumference } = ringArc(0, 64, 5);
    expect(Number(arc()?.getAttribute('stroke-dashoffset'))).toBeCloseTo(circumference * 0.25);
    rerender(<DaysLeftRing daysLeft={0} totalDays={0} />);
    expect(Number(arc()?.getAttribute('stroke-dashoffset'))).toBeCloseTo(0);
  });
});
