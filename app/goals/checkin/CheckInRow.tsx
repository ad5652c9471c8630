// One way to know in the check-in dialog: its input while nothing is saved for it here, then
// the saved state with the undo.
import { Check } from 'lucide-react';
import { useEffect, useRef, useState } from 'react';
import type { DateString } from '../../core';
import type { CheckIn, Goal, Measure } from '../../plan';
import { KindControl, isWideKind, type RowInput } from './KindControl';
import { capitalised } from './rows';
import { formatAmount, shortDate, targetWords, weekSoFarWords, weekStart } from './words';

export interface CheckInRowProps {
  readonly measure: Measure;
  readonly goal: Goal;
  readonly checkIns: readonly CheckIn[];
  readonly today: DateString;
  readonly date: DateString;
  readonly dayWord: string;
  // Ids of the check-ins saved for this row through the dialog, oldest first.
  readonly saved: readonly string[];
  readonly single: boolean;
  // Answers whether the value was saved.
  readonly onSave: (measure: Measure, goal: Goal, value: number) => boolean;
  readonly onUndo: (measureId: string) => void;
}

// The latest reading: the latest date, and on it the check-in saved last.
function latestOf(measureId: string, checkIns: readonly CheckIn[]): CheckIn | null {
  let latest: CheckIn | null = null;
  for (const c of checkIns) {
    if (c.measureId !== measureId) continue;
    if (latest === null || c.date > latest.date || (c.date === latest.date && c.at >= latest.at)) {
      latest = c;
    }
  }
  return latest;
}

const summedKinds: readonly Measure['kind'][] = ['howOften', 'howMuch', 'stayUnder'];

function dayTotalLine(
  measure: Measure,
  checkIns: readonly CheckIn[],
  date: DateString,
  dayWord: string,
): string | null {
  if (!summedKinds.includes(measure.kind) || measure.period !== 'day') return null;
  const values = checkIns.filter((c) => c.measureId === measure.id && c.date === date);
  if (values.length === 0) return null;
  const sum = values.reduce((total, c) => total + c.value, 0);
  return `${capitalised(dayWord)}: ${formatAmount(sum, measure.unit)}`;
}

function readingLine(measure: Measure, goal: Goal, latest: CheckIn | null): string {
  const target = targetWords(measure, goal.endDate);
  return latest === null ? `${target}.` : `${target}. Last reading on ${shortDate(latest.date)}.`;
}

type FocusNext = 'undo' | 'controls' | null;

export function CheckInRow(props: CheckInRowProps) {
  const { measure, goal, checkIns, today, date, dayWord, saved, single } = props;
  const latest = latestOf(measure.id, checkIns);
  const [input, setInput] = useState<RowInput>(() => ({
    counterOpen: false,
    counter: measure.kind === 'stayUnder' ? 1 : 2,
    typed: measure.kind === 'moveNumber' && latest !== null ? String(latest.value) : '',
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
    if (!props.onSave(measure, goal, value)) return;
    setInput((before) => ({
      ...before,
      counterOpen: false,
      typed: measure.kind === 'howMuch' ? '' : before.typed,
    }));
    setAddMore(false);
    focusNext.current = 'undo';
  }

  function undo(): void {
    props.onUndo(measure.id);
    setAddMore(false);
    focusNext.current = saved.length > 1 ? 'undo' : 'controls';
  }

  const weekWords = weekSoFarWords(measure, goal, today);
  const dayTotal = dayTotalLine(measure, checkIns, date, dayWord);

  if (isSaved) {
    const earlier = date < weekStart(today);
    const several = saved.length > 1;
    return (
      <li className="checkin-row checkin-row-saved">
        <span className="checkin-tick" aria-hidden="true">
          <Check size={18} strokeWidth={3} />
        </span>
        <div className="checkin-row-text">
          <p className="checkin-label">{measure.label}</p>
          <p className="checkin-faint">
            {earlier ? `Saved for ${shortDate(date)}, in an earlier week` : weekWords}
          </p>
          {dayTotal !== null ? <p className="checkin-day-total">{dayTotal}</p> : null}
        </div>
        <div className="checkin-row-actions">
          {summedKinds.includes(measure.kind) ? (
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
                ? `Undo the last check-in for ${measure.label}`
                : `Undo the check-in for ${measure.label}`
            }
            onClick={undo}
          >
            {several ? 'Undo last' : 'Undo'}
          </button>
        </div>
      </li>
    );
  }

  const beforeStart = date < goal.startDate;
  const wide = isWideKind(measure.kind) && !beforeStart;
  return (
    <li className={wide ? 'checkin-row checkin-row-wide' : 'checkin-row'}>
      <div className="checkin-row-text">
        <p className="checkin-label">{measure.label}</p>
        <p className="checkin-faint">{weekWords}</p>
        {measure.kind === 'moveNumber' ? (
          <p className="checkin-faint">{readingLine(measure, goal, latest)}</p>
        ) : null}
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
        {beforeStart ? (
          <p className="checkin-not-started">
            This goal starts {shortDate(goal.startDate)}. Pick a later day.
          </p>
        ) : (
          <KindControl
            measure={measure}
            checkIns={checkIns}
            latest={latest}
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
