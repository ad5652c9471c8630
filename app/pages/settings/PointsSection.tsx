// Points: the total so far and the latest entries, newest first; the compact form lists fewer.
import { call, type Result } from '../../core';
import type { PointsEntry } from '../../core/plan-types';
import { usePlanStore } from '../../plan';
import { Section } from './Section';

const desk = 10;
const phone = 5;

function asked<T>(answer: Result<T>): T {
  // The page's boundary shows a failure; a made-up figure would mislead.
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

// The day of a moment on this device's calendar: the day the person earned it.
function dayOf(at: number): string {
  const d = new Date(at);
  const pad = (n: number) => String(n).padStart(2, '0');
  return `${String(d.getFullYear())}-${pad(d.getMonth() + 1)}-${pad(d.getDate())}`;
}

function formatted(n: number): string {
  return asked(call('scoring.formatNumber', { n }));
}

function PointsRow({ entry }: { readonly entry: PointsEntry }) {
  const amount = formatted(entry.amount);
  return (
    <li className="settings-points-row">
      <span>{entry.reason}</span>
      <span className="muted">{asked(call('dates.relativeDay', { date: dayOf(entry.at) }))}</span>
      <span className="settings-points-amount">{entry.amount > 0 ? `+${amount}` : amount}</span>
    </li>
  );
}

export function PointsSection({ compact = false }: { readonly compact?: boolean }) {
  // Drawn again whenever the points change.
  usePlanStore((state) => state.data.points);
  const total = asked(call('scoring.pointsTotal', {}));
  const latest = asked(call('scoring.latestPoints', { n: compact ? phone : desk }));
  return (
    <Section
      id="points"
      title="Points"
      intro="Points mark that you showed up. A check-in earns 1, a Me Do you finish earns 2, a weekly review earns 10 and starting your plan earns 20."
    >
      <p className="settings-points-total">
        <strong>{formatted(total)}</strong> {total === 1 ? 'point so far' : 'points so far'}
      </p>
      {latest.length === 0 ? (
        <p className="muted">No points yet. Your first check-in earns one.</p>
      ) : (
        <>
          <h3 className="settings-points-label" id="settings-points-latest">
            {latest.length === 1 ? 'Latest' : `Latest ${String(latest.length)}`}
          </h3>
          <ul className="settings-points" aria-labelledby="settings-points-latest">
            {latest.map((entry) => (
              <PointsRow key={entry.id} entry={entry} />
            ))}
          </ul>
        </>
      )}
    </Section>
  );
}
