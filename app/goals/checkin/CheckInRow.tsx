// One way to know in the check-in dialog: its input while nothing is saved for it here, then
// the saved state with the undo.
import { Check } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import type { CheckInRowView } from '../../core';
import { KindControl, type RowInput } from './KindControl';

export interface CheckInRowProps {
  // The row as the core answers it for the chosen day.
  readonly row: CheckInRowView;
  readonly dayWord: string;
  // Ids of the check-ins saved for this row through the dialog, oldest first.
  readonly saved: readonly string[];
  readonly single: boolean;
  // Answers whether the value was saved.
  readonly onSave: (row: CheckInRowView, value: number) => boolean;
  readonly onUndo: (measureId: string) => void;
}

type FocusNext = 'undo' | 'controls' | null;

export function CheckInRow(props: CheckInRowProps) {
  const { row, dayWord, saved, single } = props;
  const [input, setInput] = useState<RowInput>(() => ({
    counterOpen: false,
    counter: row.kind === 'stayUnder' ? 1 : 2,
    typed: row.kind === 'moveNumber' && row.latest !== null ? String(row.latest) : '',
  }));
  const [addMore, setAddMore] = useState(false);
  const undoRef = useRef<HTMLButtonElement>(null);
  const controlsRef = useRef<HTMLDivElement>(null);
  const focusNext = useRef<FocusNext>(null);

  const isSaved = saved.length > 0 && !addMore;

  // Focus follows the row from state to state, so a keyboard never falls back to the page.
  useEffect(() => {
    const next = focusNext.current;
    if (next === null) return;
    focusNext.current = null;
    if (next === 'undo') undoRef.current?.focus();
    else controlsRef.current?.querySelector<HTMLElement>('button, input')?.focus();
  });

  function save(value: number): void {
    if (!props.onSave(row, value)) return;
    setInput((before) => ({
      ...before,
      counterOpen: false,
      typed: row.kind === 'howMuch' ? '' : before.typed,
    }));
    setAddMore(false);
    focusNext.current = 'undo';
  }

  function undo(): void {
    props.onUndo(row.measureId);
    setAddMore(false);
    focusNext.current = saved.length > 1 ? 'undo' : 'controls';
  }

  const dayTotal = row.dayTotal;

  if (isSaved) {
    const several = saved.length > 1;
    return (
      <li className="checkin-row checkin-row-saved">
        <span className="checkin-tick" aria-hidden="true">
          <Check size={18} strokeWidth={3} />
        </span>
        <div className="checkin-row-text">
          <p className="checkin-label">{row.label}</p>
          <p className="checkin-faint">{row.savedLine}</p>
          {dayTotal !== null ? <p className="checkin-day-total">{dayTotal}</p> : null}
        </div>
        <div className="checkin-row-actions">
          {row.summed ? (
            <button
              type="button"
              className="btn btn-quiet"
              onClick={() => {
                setAddMore(true);
                focusNext.current = 'controls';
              }}
            >
              Add more
            </button>
          ) : null}
          <button
            ref={undoRef}
            type="button"
            className="btn btn-quiet"
            aria-label={
              several
                ? `Undo the last check-in for ${row.label}`
                : `Undo the check-in for ${row.label}`
            }
            onClick={undo}
          >
            {several ? 'Undo last' : 'Undo'}
          </button>
        </div>
      </li>
    );
  }

  return (
    <li className={row.wide ? 'checkin-row checkin-row-wide' : 'checkin-row'}>
      <div className="checkin-row-text">
        <p className="checkin-label">{row.label}</p>
        <p className="checkin-faint">{row.weekWords}</p>
        {row.readingLine !== null ? <p className="checkin-faint">{row.readingLine}</p> : null}
        {dayTotal !== null ? <p className="checkin-day-total">{dayTotal}</p> : null}
        {addMore ? (
          <button
            type="button"
            className="btn btn-quiet btn-small"
            onClick={() => {
              setAddMore(false);
              focusNext.current = 'undo';
            }}
          >
            Nothing more to add
          </button>
        ) : null}
      </div>
      <div className="checkin-row-control" ref={controlsRef}>
        {row.notStarted !== null ? (
          <p className="checkin-not-started">{row.notStarted}</p>
        ) : (
          <KindControl
            row={row}
            dayWord={dayWord}
            single={single}
            input={input}
            onInput={(change) => {
              setInput((before) => ({ ...before, ...change }));
            }}
            onSave={save}
          />
        )}
      </div>
    </li>
  );
}
