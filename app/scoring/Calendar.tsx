// Weeks of days as squares, deeper brand for fuller days.
import { clamp } from './geometry';
import './visuals.css';

export interface CalendarDay {
  readonly date: string;
  readonly value: number | null;
  readonly future: boolean;
  readonly title: string;
}

export interface CalendarWeek {
  readonly label: string;
  readonly days: readonly CalendarDay[];
}

const WEEKDAYS = ['M', 'T', 'W', 'T', 'F', 'S', 'S'] as const;

export function dayOpacity(value: number): number {
  return 0.25 + 0.75 * (Number.isFinite(value) ? clamp(value, 0, 1) : 0);
}

export interface CalendarProps {
  readonly weeks: readonly CalendarWeek[];
  // The calendar's accessible name.
  readonly name: string;
}

export function Calendar({ weeks, name }: CalendarProps) {
  return (
    <table className="viz-calendar" aria-label={name}>
      <thead>
        <tr>
          <td />
          {WEEKDAYS.map((day, i) => (
            <th key={i} scope="col">
              {day}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {weeks.map((week, w) => (
          <tr key={`${w}-${week.label}`}>
            <th scope="row">{week.label}</th>
            {week.days.map((day) => (
              <td key={day.date}>
                <DaySquare day={day} />
              </td>
            ))}
          </tr>
        ))}
      </tbody>
    </table>
  );
}

function DaySquare({ day }: { readonly day: CalendarDay }) {
  if (day.future) {
    return (
      <span className="day-square day-future" title={day.title} aria-label={day.title} role="img" />
    );
  }
  if (day.value === null) {
    return (
      <span className="day-square day-empty" title={day.title} aria-label={day.title} role="img" />
    );
  }
  return (
    <span className="day-square day-filled" title={day.title} aria-label={day.title} role="img">
      <span className="day-fill" style={{ opacity: dayOpacity(day.value) }} />
    </span>
  );
}
