// The check-in dialog: every check-in of the app is recorded here, one row per way to know,
// each saved the moment its value is given. Closing saves nothing; it only forgets the rows.
import { useEffect, useMemo, useRef, useState } from 'react';
import { Dialog } from '../../components';
import type { CheckInRowView, DateString } from '../../core';
import { checkIn, navigate, removeCheckIn, toast, usePlanStore } from '../../plan';
import { CheckInRow } from './CheckInRow';
import { WhenLine, type DayChoice } from './WhenLine';
import { checkInView, todayDate } from './words';
import './checkin.css';

export interface CheckInDialogProps {
  // A measure id, or null for everything due.
  readonly measureId: string | null;
  readonly onClose: () => void;
}

type SavedMap = Readonly<Record<string, readonly string[]>>;

function EmptyState(props: {
  readonly heading: string;
  readonly text: string;
  readonly action?: { readonly label: string; readonly run: () => void };
}) {
  return (
    <div className="checkin-empty">
      <h3 className="checkin-empty-heading">{props.heading}</h3>
      <p>{props.text}</p>
      {props.action ? (
        <button type="button" className="btn btn-primary" onClick={props.action.run}>
          {props.action.label}
        </button>
      ) : null}
    </div>
  );
}

// A dialog opened for another measure starts afresh: its rows, day and note belong to one opening.
export function CheckInDialog(props: CheckInDialogProps) {
  return <CheckInBody key={props.measureId ?? 'all'} {...props} />;
}

function CheckInBody({ measureId, onClose }: CheckInDialogProps) {
  const single = measureId !== null;
  const plan = usePlanStore((state) => state.data);
  // The day is fixed while the dialog is open, so its words and rows never shift under a hand.
  const [today] = useState(todayDate);
  const [dayChoice, setDayChoice] = useState<DayChoice>('today');
  const [date, setDate] = useState<DateString>(today);
  const [note, setNote] = useState('');
  const [noteOpen, setNoteOpen] = useState(false);
  const [anyway, setAnyway] = useState(false);
  // The due list is taken once, as the dialog opens.
  const [due] = useState(() =>
    single ? [] : checkInView({ measureId, anyway: false, today, date: today }).due,
  );
  const [saved, setSaved] = useState<SavedMap>({});
  const listRef = useRef<HTMLDivElement>(null);
  const focusRows = useRef(false);

  // One answer of the core draws the whole dialog; it is asked again when the plan changes.
  const view = useMemo(
    () => checkInView({ measureId, due, anyway, today, date }),
    // The plan is what the answer is read from, though the call does not take it.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [plan, measureId, due, anyway, today, date],
  );
  const { groups, rowCount } = view;
  const savedCount = groups
    .flatMap((group) => group.rows)
    .filter((row) => (saved[row.measureId]?.length ?? 0) > 0).length;
  const allSaved = rowCount > 0 && savedCount === rowCount;
  const word = view.dayWord;

  // The button that asked for every goal is gone once they show; the first row takes focus.
  useEffect(() => {
    if (!focusRows.current) return;
    focusRows.current = false;
    listRef.current?.querySelector<HTMLElement>('button, input')?.focus();
  });

  // The core checks the day and the value; a refusal shows its sentence and saves nothing.
  function save(row: CheckInRowView, value: number): boolean {
    if (!Number.isFinite(value)) return false;
    const text = note.trim();
    const result = checkIn(row.measureId, value, date, text === '' ? undefined : text);
    if (!result.ok) {
      toast(result.error);
      return false;
    }
    const id = result.value.id;
    const key = row.measureId;
    setSaved((before) => ({ ...before, [key]: [...(before[key] ?? []), id] }));
    // A note goes with one check-in only.
    setNote('');
    setNoteOpen(false);
    toast('Checked in', 'good');
    return true;
  }

  function undo(id: string): void {
    const list = saved[id] ?? [];
    const last = list.at(-1);
    if (last === undefined) return;
    const removed = removeCheckIn(last);
    if (!removed.ok) {
      toast(removed.error);
      return;
    }
    setSaved((before) => ({ ...before, [id]: list.slice(0, -1) }));
  }

  function chooseDay(choice: DayChoice): void {
    setDayChoice(choice);
    if (choice === 'today') setDate(today);
    if (choice === 'yesterday') setDate(view.yesterday);
  }

  const subtitle = view.subtitle === '' ? undefined : view.subtitle;

  let body;
  if (rowCount === 0 && single) {
    body = (
      <EmptyState
        heading="This check-in is no longer in your plan"
        text="The goal, or this way to know, was removed."
      />
    );
  } else if (rowCount === 0 && !view.hasCandidates) {
    body = (
      <EmptyState
        heading="No goals to check in on yet"
        text="A check-in logs what happened for one of your goals. Add a goal and it will show up here."
        action={{
          label: 'Add a goal',
          run: () => {
            onClose();
            navigate('newGoal');
          },
        }}
      />
    );
  } else if (rowCount === 0) {
    body = (
      <EmptyState
        heading="Nothing is due right now"
        text="You are up to date. Each goal comes due again on its own check-in rhythm."
        action={{
          label: 'Check in anyway',
          run: () => {
            focusRows.current = true;
            setAnyway(true);
          },
        }}
      />
    );
  } else {
    body = (
      <>
        <WhenLine
          dayChoice={dayChoice}
          date={date}
          firstDay={view.firstDay}
          today={today}
          note={note}
          noteOpen={noteOpen}
          onDayChoice={chooseDay}
          onDate={setDate}
          onNote={setNote}
          onOpenNote={() => {
            setNoteOpen(true);
          }}
        />
        {!single && rowCount > 1 ? (
          <div className="checkin-progress">
            <div
              className="checkin-progress-track"
              role="progressbar"
              aria-label="Checked in"
              aria-valuemin={0}
              aria-valuemax={rowCount}
              aria-valuenow={savedCount}
            >
              <div
                className="checkin-progress-fill"
                style={{ width: `${(100 * savedCount) / rowCount}%` }}
              />
            </div>
            <p className="checkin-progress-text" role="status">
              {allSaved ? 'That is everything for now.' : `${savedCount} of ${rowCount} checked in`}
            </p>
          </div>
        ) : null}
        <div ref={listRef}>
          {groups.map((group) => (
            <section key={group.goalId} className="checkin-group">
              {single ? null : (
                <h3 className="checkin-group-heading">
                  {group.goalName}{' '}
                  <small className="checkin-group-card">{group.scorecardName}</small>
                </h3>
              )}
              <ul className="checkin-rows">
                {group.rows.map((row) => (
                  <CheckInRow
                    key={row.measureId}
                    row={row}
                    dayWord={word}
                    saved={saved[row.measureId] ?? []}
                    single={single}
                    onSave={save}
                    onUndo={undo}
                  />
                ))}
              </ul>
            </section>
          ))}
        </div>
      </>
    );
  }

  const footer = (
    <>
      {!single && due.length === 0 && anyway ? (
        <p className="checkin-foot-note">Nothing was due. These are all your active goals.</p>
      ) : null}
      <button type="button" className={allSaved ? 'btn btn-primary' : 'btn'} onClick={onClose}>
        Close
      </button>
    </>
  );

  return (
    <Dialog
      title="Check in"
      subtitle={subtitle}
      footer={footer}
      wide={!single}
      onClose={onClose}
      className={single ? 'checkin checkin-single' : 'checkin'}
    >
      {body}
    </Dialog>
  );
}
