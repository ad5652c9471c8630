// Small pieces of drawing arithmetic shared by the charts, kept apart from the pictures so the
// numbers can be checked on their own.

export interface Point {
  readonly x: number;
  readonly y: number;
}

export function clamp(value: number, low: number, high: number): number {
  return Math.min(high, Math.max(low, value));
}

// Two decimals are finer than any screen shows, and keep path texts short.
export function round2(value: number): number {
  return Math.round(value * 100) / 100;
}

// Evenly spaced positions from `start` over `span`; a single point sits in the middle.
export function evenX(index: number, count: number, start: number, span: number): number {
  if (count <= 1) return start + span / 2;
  return start + (index * span) / (count - 1);
}

// The index whose position is nearest to x.
export function nearestIndex(x: number, count: number, start: number, span: number): number {
  if (count <= 1 || span <= 0) return 0;
  return clamp(Math.round(((x - start) / span) * (count - 1)), 0, count - 1);
}

// A value's height inside a band from `bottom` upwards of `span`, clamped to min..max; a zero
// range counts as 1 so that a flat scale still draws.
export function scaleY(
  value: number,
  min: number,
  max: number,
  bottom: number,
  span: number,
): number {
  const range = max - min === 0 ? 1 : max - min;
  const low = Math.min(min, max);
  const high = Math.max(min, max);
  return bottom - ((clamp(value, low, high) - min) / range) * span;
}

export interface IndexedPoint extends Point {
  readonly index: number;
}

// Runs of present values; a missing value breaks the line.
export function segmentsOf(
  values: readonly (number | null)[],
  place: (value: number, index: number) => Point,
): IndexedPoint[][] {
  const segments: IndexedPoint[][] = [];
  let run: IndexedPoint[] = [];
  values.forEach((value, index) => {
    if (value === null || !Number.isFinite(value)) {
      if (run.length > 0) segments.push(run);
      run = [];
      return;
    }
    run.push({ ...place(value, index), index });
  });
  if (run.length > 0) segments.push(run);
  return segments;
}

export function linePath(points: readonly Point[]): string {
  return points.map((p, i) => `${i === 0 ? 'M' : 'L'}${round2(p.x)} ${round2(p.y)}`).join(' ');
}

// The line closed down to a base line, for the faint area under it.
export function areaPath(points: readonly Point[], base: number): string {
  const first = points[0];
  const last = points[points.length - 1];
  if (first === undefined || last === undefined) return '';
  return `${linePath(points)} L${round2(last.x)} ${round2(base)} L${round2(first.x)} ${round2(base)} Z`;
}

// How a chart's pick follows a key; undefined for keys the chart leaves alone. With nothing
// picked, any arrow starts from the latest week, as focusing does.
export function pickAfterKey(
  pick: number | null,
  key: string,
  count: number,
): number | null | undefined {
  if (count === 0) return undefined;
  const last = count - 1;
  switch (key) {
    case 'ArrowLeft':
    case 'ArrowDown':
      return pick === null ? last : Math.max(0, pick - 1);
    case 'ArrowRight':
    case 'ArrowUp':
      return pick === null ? last : Math.min(last, pick + 1);
    case 'Home':
      return 0;
    case 'End':
      return last;
    case 'Escape':
      return null;
    default:
      return undefined;
  }
}
