// The "when" line of the check-in dialog: which day the check-ins are for, and a note for the
// next one.
import { Segmented } from '../../components';
import type { DateString } from '../../core';
import { clampedDay } from './dayField';

export type DayChoice = 'today' | 'yesterday' | 'other';

const dayOptions: readonly { value: DayChoice; label: string }[] = [
  { value: 'today', label: 'Today' },
  { value: 'yesterday', label: 'Yesterday' },
  { value: 'other', label: 'Another day' },
];

export const noteLimit = 140;

export interface WhenLineProps {
  readonly dayChoice: DayChoice;
  readonly date: DateString;
  // The first day the date field allows; the last is today.
  readonly firstDay: DateString;
  readonly today: DateString;
  readonly note: string;
  readonly noteOpen: boolean;
  readonly onDayChoice: (choice: DayChoice) => void;
  readonly onDate: (date: DateString) => void;
  readonly onNote: (text: string) => void;
  readonly onOpenNote: () => void;
}

export function WhenLine(props: WhenLineProps) {
  return (
    <div className="checkin-when">
      <span className="checkin-when-for">For</span>
      <Segmented
        label="Which day is this check-in for"
        options={dayOptions}
        value={props.dayChoice}
        onChange={props.onDayChoice}
      />
      {props.dayChoice === 'other' ? (
        <input
          type="date"
          className="checkin-date"
          aria-label="Day of the check-in"
          min={props.firstDay}
          max={props.today}
          value={props.date}
          onChange={(event) => {
            // A half-typed date is not a day yet; the field keeps the last whole one.
            const day = clampedDay(event.currentTarget.value, props.firstDay, props.today);
            if (day !== null) props.onDate(day);
          }}
        />
      ) : null}
      {props.noteOpen ? (
        <input
          type="text"
          className="checkin-note"
          maxLength={noteLimit}
          placeholder="A short note, saved with your next check-in"
          aria-label="Note for the next check-in"
          value={props.note}
          autoFocus
          onChange={(event) => {
            props.onNote(event.currentTarget.value);
          }}
        />
      ) : (
        <button type="button" className="btn btn-quiet" onClick={props.onOpenNote}>
          Add a note
        </button>
      )}
    </div>
  );
}
