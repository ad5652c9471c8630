// Weekly values over time, one line per series, with a pick that follows the pointer and the
// keyboard and is read out as it moves.
import { useId, type PointerEvent } from 'react';
import { areaPath, evenX, linePath, nearestIndex, round2, scaleY, segmentsOf } from './geometry';
import { CHART_KEYS_HELP, useChartPick } from './useChartPick';
import { useContainerWidth } from './useContainerWidth';
import './visuals.css';

export const CHART_MARGIN = { top: 14, right: 16, bottom: 26, left: 40 } as const;
const MIN_WIDTH = 240;
const UNMEASURED_WIDTH = 600;
// Beyond this many weeks a dot on every value turns into a row of beads.
const MAX_DOTTED = 16;

export type SeriesTone = 'brand' | 'ink' | 'muted';

export interface ChartSeries {
  readonly id: string;
  readonly name: string;
  readonly values: readonly (number | null)[];
  readonly tone?: SeriesTone;
  readonly dashed?: boolean;
  readonly filled?: boolean;
}

export type NumberFormat = (n: number) => string;

export const wholeNumber: NumberFormat = (n) => `${Math.round(n) + 0}`;

export type LabelAnchor = 'start' | 'middle' | 'end';

// Which x labels fit: the last always, then every step-th one before it.
export function thinLabels(
  labels: readonly string[],
  plotWidth: number,
): { readonly step: number; readonly shown: readonly number[] } {
  const count = labels.length;
  if (count === 0) return { step: 1, shown: [] };
  const longest = Math.max(...labels.map((label) => label.length));
  const labelWidth = Math.max(64, 6.4 * longest + 18);
  const fits = Math.max(2, Math.floor(plotWidth / labelWidth));
  const step = Math.max(1, Math.ceil(count / fits));
  const shown: number[] = [];
  for (let index = count - 1; index >= 0; index -= step) shown.unshift(index);
  return { step, shown };
}

// The first label shown hugs the left edge and the last the right, so neither is cut off.
export function labelAnchor(index: number, shown: readonly number[], count: number): LabelAnchor {
  if (count === 1) return 'middle';
  if (index === shown[shown.length - 1]) return 'end';
  if (index === shown[0]) return 'start';
  return 'middle';
}

function valueText(
  value: number | null | undefined,
  format: NumberFormat,
  unit: string,
  missing: string,
): string {
  return value === null || value === undefined ? missing : `${format(value)}${unit}`;
}

// What one week holds, as read out: "72%" for one series, "You 72%, Partner 60%" for several.
function pickText(
  index: number,
  series: readonly ChartSeries[],
  format: NumberFormat,
  unit: string,
): string {
  const missing = 'no check-in';
  const [only] = series;
  if (series.length === 1 && only !== undefined) {
    return valueText(only.values[index], format, unit, missing);
  }
  return series
    .map((s) => `${s.name} ${valueText(s.values[index], format, unit, missing)}`)
    .join(', ');
}

export function lineChartName(
  name: string,
  labels: readonly string[],
  series: readonly ChartSeries[],
  format: NumberFormat = wholeNumber,
  unit = '',
): string {
  const title = `${name.replace(/\.+$/, '')}.`;
  if (labels.length === 0) return title;
  const weeks = labels.map((label, i) => `${label}: ${pickText(i, series, format, unit)}`);
  return `${title} ${weeks.join('; ')}.`;
}

const TONE_COLOUR: Readonly<Record<SeriesTone, string>> = {
  brand: 'var(--brand)',
  ink: 'var(--ink)',
  muted: 'var(--ink-3)',
};

export interface LineChartProps {
  readonly labels: readonly string[];
  readonly series: readonly ChartSeries[];
  readonly height?: number;
  readonly min?: number;
  readonly max?: number;
  readonly target?: number | null;
  readonly targetLabel?: string;
  readonly format?: NumberFormat;
  readonly unit?: string;
  // The chart's accessible name.
  readonly name: string;
}

export function LineChart({
  labels,
  series,
  height = 220,
  min = 0,
  max = 100,
  target = null,
  targetLabel = 'Target',
  format = wholeNumber,
  unit = '',
  name,
}: LineChartProps) {
  const { ref, width: measured } = useContainerWidth<HTMLDivElement>(UNMEASURED_WIDTH);
  const width = Math.max(MIN_WIDTH, measured);
  const { pick, setPick, onKeyDown, onFocus, onBlur } = useChartPick(labels.length);
  const descriptionId = useId();

  const { top, right, bottom, left } = CHART_MARGIN;
  const plotWidth = width - left - right;
  const plotHeight = Math.max(1, height - top - bottom);
  const base = height - bottom;
  const count = labels.length;
  const xAt = (index: number) => evenX(index, count, left, plotWidth);
  const yAt = (value: number) => scaleY(value, min, max, base, plotHeight);
  const { shown } = thinLabels(labels, plotWidth);

  function pickAt(event: PointerEvent<SVGSVGElement>) {
    if (count === 0) return;
    const box = event.currentTarget.getBoundingClientRect();
    const x = box.width > 0 ? ((event.clientX - box.left) * width) / box.width : 0;
    setPick(nearestIndex(x, count, left, plotWidth));
  }

  const grid = [0, 1, 2, 3, 4].map((k) => min + (k * (max - min)) / 4);
  const showTarget =
    target !== null &&
    Number.isFinite(target) &&
    target >= Math.min(min, max) &&
    target <= Math.max(min, max);
  const targetY = showTarget ? yAt(target) : 0;
  // The label sits above the line unless that would run into the top edge.
  const targetLabelY = targetY - 5 - 10 < 0 ? targetY + 13 : targetY - 5;

  const pickX = pick === null ? 0 : xAt(pick);
  const pickLabel = pick === null ? '' : (labels[pick] ?? '');

  return (
    <div className="line-chart" ref={ref}>
      <div
        className="chart-frame"
        tabIndex={0}
        role="img"
        aria-label={lineChartName(name, labels, series, format, unit)}
        aria-describedby={descriptionId}
        onKeyDown={onKeyDown}
        onFocus={onFocus}
        onBlur={onBlur}
      >
        <svg
          width={width}
          height={height}
          viewBox={`0 0 ${width} ${height}`}
          aria-hidden="true"
          onPointerMove={pickAt}
          onPointerDown={pickAt}
          onPointerLeave={(event) => {
            // A finger lifts without meaning to close what it picked.
            if (event.pointerType === 'mouse') setPick(null);
          }}
        >
          {grid.map((value, k) => (
            <g key={k} className="chart-grid">
              <line x1={left} x2={width - right} y1={round2(yAt(value))} y2={round2(yAt(value))} />
              <text x={left - 8} y={round2(yAt(value)) + 4} textAnchor="end">
                {format(value)}
              </text>
            </g>
          ))}
          {shown.map((index) => (
            <text
              key={index}
              className="chart-x-label"
              x={round2(xAt(index))}
              y={height - 8}
              textAnchor={labelAnchor(index, shown, count)}
            >
              {labels[index]}
            </text>
          ))}
          {showTarget && (
            <g className="chart-target">
              <line x1={left} x2={width - right} y1={round2(targetY)} y2={round2(targetY)} />
              <text x={width - right} y={round2(targetLabelY)} textAnchor="end">
                {targetLabel}
              </text>
            </g>
          )}
          {series.map((s) => (
            <SeriesLines key={s.id} series={s} count={count} xAt={xAt} yAt={yAt} base={base} />
          ))}
          {pick !== null && (
            <line
              className="chart-guide"
              x1={round2(pickX)}
              x2={round2(pickX)}
              y1={top}
              y2={base}
            />
          )}
        </svg>
        {pick !== null && (
          <div
            className="chart-tooltip"
            aria-hidden="true"
            style={
              pickX > width * 0.7 ? { right: width - pickX + 10, top } : { left: pickX + 10, top }
            }
          >
            <div className="chart-tooltip-label">{pickLabel}</div>
            {series.map((s) => (
              <div key={s.id} className="chart-tooltip-row">
                <span>{s.name}</span>
                <strong>{valueText(s.values[pick], format, unit, 'No check-in')}</strong>
              </div>
            ))}
          </div>
        )}
      </div>
      <span id={descriptionId} className="viz-sr-only">
        {CHART_KEYS_HELP}
      </span>
      <span className="viz-sr-only" role="status">
        {pick === null ? '' : `${pickLabel}: ${pickText(pick, series, format, unit)}`}
      </span>
      {series.length > 1 && (
        <ul className="chart-legend">
          {series.map((s) => (
            <li key={s.id}>
              <svg width="18" height="8" aria-hidden="true">
                <line
                  x1="1"
                  x2="17"
                  y1="4"
                  y2="4"
                  stroke={TONE_COLOUR[s.tone ?? 'brand']}
                  className={s.dashed === true ? 'chart-legend-line dashed' : 'chart-legend-line'}
                />
              </svg>
              {s.name}
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}

interface SeriesLinesProps {
  readonly series: ChartSeries;
  readonly count: number;
  readonly xAt: (index: number) => number;
  readonly yAt: (value: number) => number;
  readonly base: number;
}

function SeriesLines({ series, count, xAt, yAt, base }: SeriesLinesProps) {
  const tone = series.tone ?? 'brand';
  const colour = TONE_COLOUR[tone];
  const values = series.values.slice(0, count);
  const segments = segmentsOf(values, (value, index) => ({ x: xAt(index), y: yAt(value) }));
  const everyDot = count <= MAX_DOTTED;
  return (
    <g className={`chart-series chart-series-${tone}`}>
      {series.filled === true &&
        segments
          .filter((segment) => segment.length > 1)
          .map((segment) => (
            <path
              key={`area-${segment[0]?.index}`}
              className="chart-area"
              d={areaPath(segment, base)}
              fill={colour}
            />
          ))}
      {segments.map((segment) => (
        <path
          key={`line-${segment[0]?.index}`}
          className="chart-line"
          d={linePath(segment)}
          stroke={colour}
          strokeWidth={tone === 'muted' ? 1.5 : 2.25}
          strokeDasharray={series.dashed === true ? '5 4' : undefined}
        />
      ))}
      {segments.flatMap((segment) =>
        // A lone week has no line to show it, so it keeps its dot.
        segment.map((point) =>
          everyDot || point.index === count - 1 || segment.length === 1 ? (
            <circle
              key={`dot-${point.index}`}
              className="chart-dot"
              cx={round2(point.x)}
              cy={round2(point.y)}
              r={point.index === count - 1 ? 4.5 : 3}
              fill={colour}
            />
          ) : null,
        ),
      )}
    </g>
  );
}
