// The picked index of a chart, driven by the keyboard and by focus.
import { useState, type KeyboardEvent } from 'react';
import { pickAfterKey } from './geometry';

export const CHART_KEYS_HELP = 'Left and right arrow keys move along the chart.';

export function useChartPick(count: number) {
  const [picked, setPick] = useState<number | null>(null);
  // A chart whose weeks shrink must not keep pointing past its end.
  const pick = picked !== null && picked < count ? picked : null;
  return {
    pick,
    setPick,
    onKeyDown: (event: KeyboardEvent) => {
      const next = pickAfterKey(pick, event.key, count);
      if (next === undefined) return;
      event.preventDefault();
      setPick(next);
    },
    onFocus: () => {
      if (pick === null && count > 0) setPick(count - 1);
    },
    onBlur: () => {
      setPick(null);
    },
  };
}
