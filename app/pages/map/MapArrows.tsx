// The arrows over the board: a curve per help link ending in an arrowhead; with a goal
// picked, its own arrows are lit and the rest step back.
import { useId } from 'react';
import type { DrawnArrows } from './useArrows';

type Tone = 'plain' | 'lit' | 'dimmed';

function toneOf(from: string, to: string, selected: string | null): Tone {
  if (selected === null) return 'plain';
  return from === selected || to === selected ? 'lit' : 'dimmed';
}

export function MapArrows({
  drawn,
  selected,
}: {
  readonly drawn: DrawnArrows;
  readonly selected: string | null;
}) {
  const id = useId();
  const marker = (tone: Tone) => `${id}-head-${tone}`;
  return (
    <svg
      className="map-arrows"
      width={drawn.width}
      height={drawn.height}
      viewBox={`0 0 ${drawn.width} ${drawn.height}`}
      aria-hidden
      focusable="false"
    >
      <defs>
        {(['plain', 'lit', 'dimmed'] as const).map((tone) => (
          <marker
            key={tone}
            id={marker(tone)}
            className={`map-arrowhead map-arrow-${tone}`}
            viewBox="0 0 10 10"
            refX="9"
            refY="5"
            markerWidth="10"
            markerHeight="10"
            markerUnits="userSpaceOnUse"
            orient="auto"
          >
            <path d="M0 0 L10 5 L0 10 z" />
          </marker>
        ))}
      </defs>
      {drawn.arrows.map((arrow) => {
        const tone = toneOf(arrow.from, arrow.to, selected);
        return (
          <path
            key={`${arrow.from}>${arrow.to}`}
            className={`map-arrow map-arrow-${tone}`}
            data-from={arrow.from}
            data-to={arrow.to}
            d={arrow.d}
            markerEnd={`url(#${marker(tone)})`}
          />
        );
      })}
    </svg>
  );
}
