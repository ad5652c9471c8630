// One Me Do of the to-do or done list: its box, and a button that opens it in the Me Do form
// with its text, when it is due or was done, its priority, reason, scorecards, goal and why.
import { memo } from 'react';
import { Target } from 'lucide-react';
import type { MeDoRow } from '../../core';
import { CheckBox } from '../../components';
import { openMeDoForm } from '../../plan';
import { reasonIcons } from './reasonIcons';

export interface MeDoRowViewProps {
  readonly row: MeDoRow;
  // The phone leaves out the scorecards and the why.
  readonly compact: boolean;
  // The row's place in the to-do list, handed to a tick so the row lingers there; none on
  // the done list.
  readonly index?: number | undefined;
  readonly onTick: (id: string, done: boolean, index?: number) => void;
}

const scorecardsKey = (row: MeDoRow) => row.scorecards.map((s) => `${s.id} ${s.name}`).join('\n');

// Every answer is new, so a row compares what it shows: a tick redraws one row, not the list.
function sameRow(a: MeDoRow, b: MeDoRow): boolean {
  return (
    a.id === b.id &&
    a.item === b.item &&
    a.done === b.done &&
    a.lingering === b.lingering &&
    a.side.text === b.side.text &&
    a.side.hiddenPrefix === b.side.hiddenPrefix &&
    a.side.muted === b.side.muted &&
    a.priority === b.priority &&
    a.reason?.reason === b.reason?.reason &&
    a.reason?.label === b.reason?.label &&
    a.goal?.id === b.goal?.id &&
    a.goal?.name === b.goal?.name &&
    a.motivation === b.motivation &&
    scorecardsKey(a) === scorecardsKey(b)
  );
}

export const MeDoRowView = memo(
  MeDoRowViewDrawn,
  (a, b) =>
    a.compact === b.compact &&
    a.index === b.index &&
    a.onTick === b.onTick &&
    sameRow(a.row, b.row),
);

function MeDoRowViewDrawn({ row, compact, index, onTick }: MeDoRowViewProps) {
  const Reason = row.reason === null ? null : reasonIcons[row.reason.reason];
  const scorecards = compact ? [] : row.scorecards;
  const chipLine = row.reason !== null || scorecards.length > 0 || row.goal !== null;
  return (
    <li className={row.done ? 'medo-row is-done' : 'medo-row'}>
      <CheckBox
        checked={row.done}
        label={row.item}
        onChange={() => {
          onTick(row.id, row.done, index);
        }}
      />
      <button
        type="button"
        className="medo-row-open"
        onClick={() => {
          openMeDoForm({ id: row.id });
        }}
      >
        <span className="medo-row-top">
          <span className="medo-row-item">{row.item}</span>
          <span className="medo-row-side">
            <span className={row.side.muted ? 'medo-row-when faint' : 'medo-row-when'}>
              {row.side.hiddenPrefix !== null && (
                <span className="sr-only">{row.side.hiddenPrefix}</span>
              )}
              {row.side.text}
            </span>
            <span className="medo-row-priority">
              Priority <b>{row.priority}</b>
            </span>
          </span>
        </span>
        {chipLine && (
          <span className="medo-row-chips">
            {row.reason !== null && Reason !== null && (
              <span className={`chip medo-reason medo-reason-${row.reason.reason}`}>
                <Reason aria-hidden="true" size={14} />
                {row.reason.label}
              </span>
            )}
            {scorecards.map((scorecard) => (
              <span
                key={scorecard.id}
                className="chip medo-sc"
                style={{
                  color: `var(--sc-${scorecard.id}-ink)`,
                  background: `var(--sc-${scorecard.id}-soft)`,
                }}
              >
                {scorecard.name}
              </span>
            ))}
            {row.goal !== null && (
              <span className="chip medo-goal">
                <Target aria-hidden="true" size={14} />
                <span className="sr-only">Goal: </span>
                {row.goal.name}
              </span>
            )}
          </span>
        )}
        {!compact && row.motivation !== null && (
          <span className="medo-row-why">
            <span className="medo-row-why-label">Why it matters</span> {row.motivation}
          </span>
        )}
      </button>
    </li>
  );
}
