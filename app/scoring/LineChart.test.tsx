import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { LineChart, labelAnchor, lineChartName, thinLabels, type ChartSeries } from './LineChart';

const WEEKS = [
  '2 Sep',
  '9 Sep',
  '16 Sep',
  '23 Sep',
  '30 Sep',
  '7 Oct',
  '14 Oct',
  '21 Oct',
  '28 Oct',
  '4 Nov',
  '11 Nov',
  '18 Nov',
];

const you: ChartSeries = {
  id: 'you',
  name: 'You',
  values: [55, 60, null, 66, 72, 70, 74, 80, 78, null, 85, 88],
};

describe('thinLabels', () => {
  it.each([
    // 240 wide less the side margins leaves 184: two labels of 64 fit, so every sixth.
    ['a narrow chart', 184, 6, [5, 11]],
    ['a wide chart', 544, 2, [1, 3, 5, 7, 9, 11]],
    ['room for all', 1000, 1, WEEKS.map((_, i) => i)],
  ])('on %s shows fewer labels, always the last', (_, plotWidth, step, shown) => {
    expect(thinLabels(WEEKS, plotWidth)).toEqual({ step, shown });
  });

  it('widens the label estimate for long labels', () => {
    // 6.4 × 20 + 18 = 146 per label: three fit in 500.
    const long = Array.from({ length: 9 }, (_, i) => `Week of ${i} September`.padEnd(20, '.'));
    expect(thinLabels(long, 500)).toEqual({ step: 3, shown: [2, 5, 8] });
  });

  it('aligns the first label shown to the left and the last to the right', () => {
    const shown = [1, 3, 5];
    expect(shown.map((i) => labelAnchor(i, shown, 6))).toEqual(['start', 'middle', 'end']);
    expect(labelAnchor(0, [0], 1)).toBe('middle');
  });
});

describe('lineChartName', () => {
  it('reads every week, one series', () => {
    expect(lineChartName('Overall score', WEEKS.slice(0, 3), [you], undefined, '%')).toBe(
      'Overall score. 2 Sep: 55%; 9 Sep: 60%; 16 Sep: no check-in.',
    );
  });

  it('names each series when there are several, and keeps one full stop', () => {
    const partner: ChartSeries = { id: 'p', name: 'Healthy', values: [40, 45.4] };
    expect(lineChartName('Scores.', WEEKS.slice(0, 2), [you, partner])).toBe(
      'Scores. 2 Sep: You 55, Healthy 40; 9 Sep: You 60, Healthy 45.',
    );
  });
});

describe('LineChart', () => {
  function renderChart(series: readonly ChartSeries[] = [you]) {
    render(<LineChart name="Overall score" labels={WEEKS} series={series} unit="%" target={70} />);
    return screen.getByRole('img', { name: /^Overall score\./ });
  }

  function status(): string {
    return screen.getByRole('status').textContent;
  }

  it('is named by its weeks and described by its keys', () => {
    const chart = renderChart();
    expect(chart.getAttribute('aria-label')).toBe(
      lineChartName('Overall score', WEEKS, [you], undefined, '%'),
    );
    const description = document.getElementById(chart.getAttribute('aria-describedby') ?? '');
    expect(description?.textContent).toBe('Left and right arrow keys move along the chart.');
  });

  it('picks with the keyboard and reads the pick out', () => {
    const chart = renderChart();
    expect(status()).toBe('');
    fireEvent.focus(chart);
    expect(status()).toBe('18 Nov: 88%');
    const steps: [string, string][] = [
      ['ArrowRight', '18 Nov: 88%'],
      ['ArrowLeft', '11 Nov: 85%'],
      ['ArrowDown', '4 Nov: no check-in'],
      ['ArrowUp', '11 Nov: 85%'],
      ['Home', '2 Sep: 55%'],
      ['ArrowLeft', '2 Sep: 55%'],
      ['End', '18 Nov: 88%'],
      ['Escape', ''],
    ];
    for (const [key, read] of steps) {
      fireEvent.keyDown(chart, { key });
      expect(status(), key).toBe(read);
    }
    fireEvent.keyDown(chart, { key: 'Home' });
    fireEvent.blur(chart);
    expect(status()).toBe('');
  });

  it('shows a tooltip with every series at the pick, and a legend for several', () => {
    const partner: ChartSeries = {
      id: 'p',
      name: 'Healthy',
      values: WEEKS.map(() => 64),
      tone: 'muted',
    };
    const chart = renderChart([you, partner]);
    fireEvent.focus(chart);
    fireEvent.keyDown(chart, { key: 'ArrowLeft' });
    fireEvent.keyDown(chart, { key: 'ArrowLeft' });
    const tooltip = document.querySelector('.chart-tooltip');
    expect(tooltip?.textContent).toBe('4 NovYouNo check-inHealthy64%');
    // Past 70 % of the width the tooltip turns to the left of the guide.
    expect((tooltip as HTMLElement).style.right).not.toBe('');
    expect(status()).toBe('4 Nov: You no check-in, Healthy 64%');
    expect(screen.getByRole('list').textContent).toBe('YouHealthy');
  });

  it('thins the week labels before it measures its width, keeping the last', () => {
    renderChart();
    const labels = [...document.querySelectorAll('.chart-x-label')].map((l) => l.textContent);
    expect(labels).toEqual(['9 Sep', '23 Sep', '7 Oct', '21 Oct', '4 Nov', '18 Nov']);
  });

  it('dots every value up to 16 weeks, only the last beyond, the last one larger', () => {
    renderChart();
    const radii = [...document.querySelectorAll('.chart-dot')].map((d) => d.getAttribute('r'));
    expect(radii).toEqual(['3', '3', '3', '3', '3', '3', '3', '3', '3', '4.5']);
  });

  it('keeps only the last dot beyond 16 weeks, and a dot for a week standing alone', () => {
    const labels = Array.from({ length: 20 }, (_, i) => `W${i + 1}`);
    const values = labels.map((_, i) => (i === 2 ? null : 60 + i));
    values[1] = 61;
    values[0] = null;
    render(<LineChart name="Long" labels={labels} series={[{ id: 's', name: 'S', values }]} />);
    const radii = [...document.querySelectorAll('.chart-dot')].map((d) => d.getAttribute('r'));
    expect(radii).toEqual(['3', '4.5']);
  });

  it('draws a target inside the scale and leaves one outside out', () => {
    const { rerender } = render(
      <LineChart name="Runs" labels={['a', 'b']} series={[you]} target={120} />,
    );
    expect(document.querySelector('.chart-target')).toBeNull();
    rerender(
      <LineChart name="Runs" labels={['a', 'b']} series={[you]} target={70} targetLabel="Goal" />,
    );
    expect(document.querySelector('.chart-target')?.textContent).toBe('Goal');
  });
});
