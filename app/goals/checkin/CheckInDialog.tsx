// The check-in dialog: every check-in of the app is recorded here, one row per way to know,
// each saved the moment its value is given. Closing saves nothing; it only forgets the rows.
import { useEffect, useRef, useState } from 'react';
import { Dialog } from '../../components';
import type { DateString } from '../../core';
import {
  checkIn,
  getState,
  navigate,
  removeCheckIn,
  selectScorecardMap,
  toast,
  usePlanStore,
  type Goal,
  type Measure,
} from '../../plan';
import { CheckInRow } from './CheckInRow';
import { candidateMeasures, checkInsOf, dayWord, listedGroups, takeDueList } from './rows';
import { WhenLine, type DayChoice } from './WhenLine';
import { addDays, shortDate, todayDate, weekdayName } from './words';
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
  const scorecards = usePlanStore((state) => selectScorecardMap(state));
  // The day is fixed while the dialog is open, so its words and rows never shift under a hand.
  const [today] = useState(todayDate);
  const [yesterday] = useState(() => addDays(today, -1));
  const [dayChoice, setDayChoice] = useState<DayChoice>('today');
  const [date, setDate] = useState<DateString>(today);
  const [note, setNote] = useState('');
  const [noteOpen, setNoteOpen] = useState(false);
  const [anyway, setAnyway] = useState(false);
  const [due] = useState(() => (single ? [] : takeDueList(getState().data)));
  const [saved, setSaved] = useState<SavedMap>({});
  const listRef = useRef<HTMLDivElement>(null);
  const focusRows = useRef(false);

  const groups = listedGroups(plan, { measureId, due, anyway });
  const rows = groups.flatMap((group) => group.measures);
  const savedCount = rows.filter((m) => (saved[m.id]?.length ?? 0) > 0).length;
  const allSaved = rows.length > 0 && savedCount === rows.length;
  const word = dayWord(date, today, yesterday);

  // The button that asked for every goal is gone once they show; the first row takes focus.
  useEffect(() => {
    if (!focusRows.current) return;
    focusRows.current = false;
    listRef.current?.querySelector<HTMLElement>('button, input')?.focus();
  });

  function save(measure: Measure, goal: Goal, value: number): boolean {
    if (!Number.isFinite(value)) return false;
    if (date < goal.startDate) return false;
    if (value < 0 && measure.kind !== 'moveNumber') return false;
    const text = note.trim();
    const result = checkIn(measure.id, value, date, text === '' ? undefined : text);
    if (!result.ok) {
      toast(result.error);
      return false;
    }
    const id = result.value.id;
    setSaved((before) => ({ ...before, [measure.id]: [...(before[measure.id] ?? []), id] }));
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
    if (choice === 'yesterday') setDate(yesterday);
  }

  const earliestStart = groups.reduce(
    (first, group) => (group.goal.startDate < first ? group.goal.startDate : first),
    today,
  );

  let subtitle: string | undefined;
  if (single) subtitle = groups[0]?.goal.name;
  else subtitle = `${weekdayName(today)}, ${shortDate(today)}`;

  let body;
  if (rows.length === 0 && single) {
    body = (
      <EmptyState
        heading="This check-in is no longer in your plan"
        text="The goal, or this way to know, was removed."
      />
    );
  } else if (rows.length === 0 && candidateMeasures(plan).length === 0) {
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
  } else if (rows.length === 0) {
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
          firstDay={earliestStart}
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
        {!single && rows.length > 1 ? (
          <div className="checkin-progress">
            <div
              className="checkin-progress-track"
              role="progressbar"
              aria-label="Checked in"
              aria-valuemin={0}
              aria-valuemax={rows.length}
              aria-valuenow={savedCount}
            >
              <div
                className="checkin-progress-fill"
                style={{ width: `${(100 * savedCount) / rows.length}%` }}
              />
            </div>
            <p className="checkin-progress-text" role="status">
              {allSaved
                ? 'That is everything for now.'
                : `${savedCount} of ${rows.length} checked in`}
            </p>
          </div>
        ) : null}
        <div ref={listRef}>
          {groups.map((group) => (
            <section key={group.goal.id} className="checkin-group">
              {single ? null : (
                <h3 className="checkin-group-heading">
                  {group.goal.name}{' '}
                  <small className="checkin-group-card">
                    {scorecards.get(group.goal.scorecardId)?.name}
                  </small>
                </h3>
              )}
              <ul className="checkin-rows">
                {group.measures.map((measure) => (
                  <CheckInRow
                    key={measure.id}
                    measure={measure}
                    goal={group.goal}
                    checkIns={checkInsOf(plan.checkIns, measure.id)}
                    today={today}
                    date={date}
                    dayWord={word}
                    saved={saved[measure.id] ?? []}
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
