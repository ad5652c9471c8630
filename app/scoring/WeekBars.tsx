// One column per week, as tall as its score and in its level's colour; a week without a score
// is a hatched empty column rather than a missing one.
import { useId } from 'react';
import { CHART_KEYS_HELP, useChartPick } from './useChartPick';
import { levelOf, scoreText } from './words';
import './visuals.css';

// Even a score near zero leaves a sliver, so a low week never reads as an empty one.
export function weekBarHeight(score: number): number {
  return Math.max(4, Math.min(100, score));
}

function weekText(label: string, score: number | null | undefined, missing: string): string {
  return `${label}: ${score === null || score === undefined ? missing : scoreText(score)}`;
}

export function weekBarsName(
  name: string,
  labels: readonly string[],
  scores: readonly (number | null)[],
): string {
  return `${name}. ${labels.map((label, i) => weekText(label, scores[i], 'no check-in')).join(', ')}`;
}

export interface WeekBarsProps {
  readonly labels: readonly string[];
  readonly scores: readonly (number | null)[];
  readonly height?: number;
  // The chart's accessible name.
  readonly name: string;
}

export function WeekBars({ labels, scores, height = 96, name }: WeekBarsProps) {
  const { pick, setPick, onKeyDown, onFocus, onBlur } = useChartPick(labels.length);
  const descriptionId = useId();
  const readout = pick === null ? '' : weekText(labels[pick] ?? '', scores[pick], 'No check-in');
  return (
    <div className="week-bars">
      <div className="week-bars-readout" aria-hidden="true">
        {readout}
      </div>
      <div
        className="week-bars-plot"
        tabIndex={0}
        role="img"
        aria-label={weekBarsName(name, labels, scores)}
        aria-describedby={descriptionId}
        onKeyDown={onKeyDown}
        onFocus={onFocus}
        onBlur={onBlur}
        onPointerLeave={(event) => {
          if (event.pointerType === 'mouse') setPick(null);
        }}
        style={{ height }}
      >
        {labels.map((label, i) => {
          const score = scores[i] ?? null;
          const picked = pick === i;
          return (
            <div
              key={`${i}-${label}`}
              className={picked ? 'week-bar-column picked' : 'week-bar-column'}
              onPointerEnter={() => {
                setPick(i);
              }}
              onPointerDown={() => {
                setPick(i);
              }}
            >
              {score === null ? (
                <div className="week-bar-empty" />
              ) : (
                <div
                  className={`week-bar viz-lvl-${levelOf(score)}`}
                  style={{ height: `${weekBarHeight(score)}%` }}
                />
              )}
            </div>
          );
        })}
      </div>
      {labels.length > 1 && (
        <div className="week-bars-ends" aria-hidden="true">
          <span>{labels[0]}</span>
          <span>{labels[labels.length - 1]}</span>
        </div>
      )}
      <span id={descriptionId} className="viz-sr-only">
        {CHART_KEYS_HELP}
      </span>
      <span className="viz-sr-only" role="status">
        {readout}
      </span>
    </div>
  );
}
