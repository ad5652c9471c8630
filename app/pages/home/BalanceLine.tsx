// The line under the balance bars, with the way to Ostrel's proposals when the scorecards tilt.
// The phone shows only the tilting line.
import { navigate } from '../../plan';
import type { BalanceLine as Line } from '../../core';

export function BalanceLine({
  line,
  tiltingOnly = false,
}: {
  line: Line | null;
  tiltingOnly?: boolean;
}) {
  if (line === null || (tiltingOnly && line.kind !== 'tilting')) return null;
  if (line.kind === 'inBalance') return <p className="home-balance-line">{line.text}</p>;
  return (
    <p className="home-balance-line">
      <span>{line.text}</span>{' '}
      <button
        type="button"
        className="btn btn-small"
        onClick={() => {
          navigate('approvals');
        }}
      >
        See what Ostrel proposes
      </button>
    </p>
  );
}
