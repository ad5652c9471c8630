// The check-in calendar of the goal's first "do" measure: eight weeks of days, its facts and
// what the squares mean.
import type { GoalCalendar } from '../../../core';
import { Calendar } from '../../../scoring';
import { Facts } from '../progress/Facts';
import '../progress/progress.css';

export interface CalendarSectionProps {
  readonly calendar: GoalCalendar;
}

// The key's squares in its order: checked in, no check-in, still to come.
const KEY_SQUARES = ['day-filled', 'day-empty', 'day-future'] as const;

export function CalendarSection({ calendar }: CalendarSectionProps) {
  return (
    <section className="goal-section goal-calendar" aria-label={calendar.heading}>
      <div className="goal-section-head">
        <h2>{calendar.heading}</h2>
        <p className="goal-section-side">{calendar.side}</p>
      </div>
      <div className="goal-calendar-body">
        <div className="goal-calendar-grid">
          <Calendar weeks={calendar.weeks} name={calendar.name} />
          <p className="goal-calendar-ends">
            <span>{calendar.firstDate}</span>
            <span>{calendar.lastDate}</span>
          </p>
        </div>
        <Facts facts={calendar.facts} />
      </div>
      <ul className="goal-calendar-key">
        {calendar.key.map((words, i) => (
          <li key={words}>
            <span className={`day-square ${KEY_SQUARES[i] ?? 'day-future'}`} aria-hidden="true">
              {i === 0 && <span className="day-fill" />}
            </span>
            {words}
          </li>
        ))}
      </ul>
    </section>
  );
}
