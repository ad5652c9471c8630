import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { WeekBars } from './WeekBars';

const LABELS = ['3 Nov', '10 Nov', '17 Nov', '24 Nov'];
const SCORES = [2, null, 86, 100];

function renderBars() {
  const { container } = render(<WeekBars name="Weekly scores" labels={LABELS} scores={SCORES} />);
  return { container, plot: screen.getByRole('img') };
}

describe('WeekBars', () => {
  it('is named by every week', () => {
    const { plot } = renderBars();
    expect(plot.getAttribute('aria-label')).toBe(
      'Weekly scores. 3 Nov: 2%, 10 Nov: no check-in, 17 Nov: 86%, 24 Nov: 100%',
    );
    expect(document.getElementById(plot.getAttribute('aria-describedby') ?? '')?.textContent).toBe(
      'Left and right arrow keys move along the chart.',
    );
  });

  it('keeps a 4% sliver for a low score, colours by level and hatches a missing week', () => {
    const { container } = renderBars();
    const columns = [...container.querySelectorAll('.week-bar-column')];
    const bars = columns.map((column) => column.firstElementChild as HTMLElement);
    expect(bars.map((bar) => bar.style.height)).toEqual(['4%', '', '86%', '100%']);
    expect(bars[0]?.classList.contains('viz-lvl-off')).toBe(true);
    expect(bars[2]?.classList.contains('viz-lvl-great')).toBe(true);
    expect(bars[1]?.className).toBe('week-bar-empty');
  });

  it('shows the week under the pointer or the keyboard', () => {
    const { container, plot } = renderBars();
    const readout = container.querySelector('.week-bars-readout');
    const second = container.querySelectorAll('.week-bar-column')[1];
    if (second === undefined) throw new Error('no second column');
    fireEvent.pointerEnter(second);
    expect(readout?.textContent).toBe('10 Nov: No check-in');
    fireEvent.blur(plot);
    fireEvent.focus(plot);
    expect(readout?.textContent).toBe('24 Nov: 100%');
    fireEvent.keyDown(plot, { key: 'Home' });
    expect(readout?.textContent).toBe('3 Nov: 2%');
    expect(screen.getByRole('status').textContent).toBe('3 Nov: 2%');
    fireEvent.keyDown(plot, { key: 'Escape' });
    expect(readout?.textContent).toBe('');
  });
});
