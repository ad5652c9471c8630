// The product mark, drawn from the same artwork as the page's icon: four scorecard tiles with
// a rising line through them. The colour form sits on light backgrounds; on dark ones the
// single-colour form takes the text colour, so the tiles never sink into the background.
import { useId } from 'react';

const tiles = [
  { x: 9, y: 9, fill: 'var(--sc-healthy)' },
  { x: 34, y: 9, fill: 'var(--sc-people)' },
  { x: 9, y: 34, fill: 'var(--sc-money)' },
  { x: 34, y: 34, fill: 'var(--sc-better)' },
] as const;

const line = 'M15 46 27 36l9 6 13-21';

function ColourMark({ size }: { readonly size: number }) {
  return (
    <svg className="mark mark-colour" width={size} height={size} viewBox="0 0 64 64" aria-hidden>
      {tiles.map((tile) => (
        <rect
          key={tile.fill}
          x={tile.x}
          y={tile.y}
          width="21"
          height="21"
          rx="5"
          fill={tile.fill}
        />
      ))}
      <path
        d={line}
        fill="none"
        stroke="var(--mark-line, var(--surface))"
        strokeWidth="5"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}

function SingleMark({ size }: { readonly size: number }) {
  // Each mark on the page needs its own mask id.
  const mask = useId();
  return (
    <svg className="mark mark-single" width={size} height={size} viewBox="0 0 64 64" aria-hidden>
      <mask id={mask}>
        <rect width="64" height="64" fill="white" />
        <path
          d={line}
          fill="none"
          stroke="black"
          strokeWidth="9"
          strokeLinecap="round"
          strokeLinejoin="round"
        />
      </mask>
      <g fill="currentColor" mask={`url(#${mask})`}>
        {tiles.map((tile) => (
          <rect key={tile.fill} x={tile.x} y={tile.y} width="21" height="21" rx="5" />
        ))}
      </g>
      <path
        d={line}
        fill="none"
        stroke="currentColor"
        strokeWidth="4"
        strokeLinecap="round"
        strokeLinejoin="round"
      />
    </svg>
  );
}

// "auto" follows the colour scheme (through the style sheet); "single" is for surfaces that
// are dark in every scheme.
export function ProductMark({
  size = 28,
  form = 'auto',
}: {
  readonly size?: number;
  readonly form?: 'auto' | 'single';
}) {
  if (form === 'single') return <SingleMark size={size} />;
  return (
    <span className="mark-auto">
      <ColourMark size={size} />
      <SingleMark size={size} />
    </span>
  );
}

// The group-plans mark: three people sharing one plan.
export function GroupMark({ size = 20 }: { readonly size?: number }) {
  return (
    <svg className="group-mark" width={size} height={size} viewBox="0 0 24 24" aria-hidden>
      <circle cx="12" cy="7" r="3.2" fill="currentColor" />
      <circle cx="5" cy="10" r="2.4" fill="currentColor" opacity="0.7" />
      <circle cx="19" cy="10" r="2.4" fill="currentColor" opacity="0.7" />
      <path
        d="M6 20c0-3.6 2.7-6 6-6s6 2.4 6 6"
        fill="none"
        stroke="currentColor"
        strokeWidth="2.2"
        strokeLinecap="round"
      />
      <path
        d="M1.5 18.5c.2-2.4 1.6-4 3.5-4.4M22.5 18.5c-.2-2.4-1.6-4-3.5-4.4"
        fill="none"
        stroke="currentColor"
        strokeWidth="1.8"
        strokeLinecap="round"
        opacity="0.7"
      />
    </svg>
  );
}
