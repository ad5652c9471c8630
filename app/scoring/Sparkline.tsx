// A small line of weekly scores: breaks where a week has none, ends in a ringed marker.
import {
  areaPath,
  evenX,
  linePath,
  scaleY,
  segmentsOf,
  type IndexedPoint,
  type Point,
} from './geometry';
import { useContainerWidth } from './useContainerWidth';
import './visuals.css';

const PAD = 4;

export interface SparklineShape {
  readonly segments: readonly (readonly IndexedPoint[])[];
  // The very last point drawn, which carries the marker.
  readonly marker: Point | null;
}

export function sparklineShape(
  values: readonly (number | null)[],
  width: number,
  height: number,
  min = 0,
  max = 100,
): SparklineShape {
  const segments = segmentsOf(values, (value, index) => ({
    x: evenX(index, values.length, PAD, width - 2 * PAD),
    y: scaleY(value, min, max, height - PAD, height - 2 * PAD),
  }));
  const lastSegment = segments[segments.length - 1];
  return { segments, marker: lastSegment?.[lastSegment.length - 1] ?? null };
}

export interface SparklineProps {
  readonly values: readonly (number | null)[];
  readonly width?: number;
  readonly height?: number;
  readonly colour?: string;
  readonly label: string;
  readonly min?: number;
  readonly max?: number;
}

export function Sparkline({
  values,
  width = 120,
  height = 32,
  colour = 'var(--brand)',
  label,
  min = 0,
  max = 100,
}: SparklineProps) {
  const w = Math.max(2 * PAD + 1, width);
  const { segments, marker } = sparklineShape(values, w, height, min, max);
  return (
    <svg
      className="sparkline"
      width={w}
      height={height}
      viewBox={`0 0 ${w} ${height}`}
      role="img"
      aria-label={label}
    >
      {segments.length === 0 && (
        <line className="sparkline-empty" x1={PAD} x2={w - PAD} y1={height / 2} y2={height / 2} />
      )}
      {segments.map((segment) =>
        segment.length === 1 ? (
          <circle
            key={segment[0]?.index}
            className="sparkline-dot"
            cx={segment[0]?.x}
            cy={segment[0]?.y}
            r="2.5"
            fill={colour}
          />
        ) : (
          <g key={segment[0]?.index}>
            <path className="sparkline-area" d={areaPath(segment, height)} fill={colour} />
            <path className="sparkline-line" d={linePath(segment)} stroke={colour} />
          </g>
        ),
      )}
      {marker !== null && (
        <circle className="sparkline-marker" cx={marker.x} cy={marker.y} r="3.5" stroke={colour} />
      )}
    </svg>
  );
}

export type FillSparklineProps = Omit<SparklineProps, 'width'>;

// The same line, as wide as the space it is given.
export function FillSparkline(props: FillSparklineProps) {
  const { ref, width } = useContainerWidth<HTMLDivElement>(120);
  return (
    <div className="fill-sparkline" ref={ref}>
      <Sparkline {...props} width={width} />
    </div>
  );
}
