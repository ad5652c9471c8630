// One way to know's twelve weeks as a line chart. The core words every number the chart
// prints; the chart looks each one up.
import { useMemo } from 'react';
import type { GoalChart as GoalChartAnswer } from '../../../core';
import { formatNumber, LineChart } from '../../../scoring';

export function GoalChart({ chart }: { readonly chart: GoalChartAnswer }) {
  const format = useMemo(() => {
    const texts = new Map(chart.texts.map((t) => [t.value, t.text]));
    // Every printed number is in the list; a number that is not still gets the core's words.
    return (n: number) => texts.get(n) ?? formatNumber(n);
  }, [chart.texts]);
  return (
    <div className="goal-chart">
      <LineChart
        labels={chart.labels}
        series={chart.series}
        height={chart.height}
        min={chart.min}
        max={chart.max}
        target={chart.target}
        targetLabel={chart.targetLabel}
        format={format}
        unit={chart.unit}
        name={chart.name}
      />
      {chart.empty !== null && <p className="goal-chart-empty">{chart.empty}</p>}
    </div>
  );
}
