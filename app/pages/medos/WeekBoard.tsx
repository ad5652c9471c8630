// "This week": what was carried over, one tile per day from Monday, and the tile of what has
// no set day. The grid takes as many columns as the board's width allows.
import type { WeekBoard as WeekBoardAnswer, WeekDay } from '../../core';
import { useContainerWidth } from '../../scoring/useContainerWidth';
import { WeekGroup, WeekMeDoRow } from './WeekLines';

// The board's columns for its measured width; one until the width is known.
export function boardColumns(width: number | null): number {
  if (width === null) return 1;
  if (width >= 1040) return 4;
  if (width >= 780) return 3;
  if (width >= 500) return 2;
  return 1;
}

export interface WeekBoardProps {
  readonly board: WeekBoardAnswer;
  readonly onTick: (id: string, done: boolean) => void;
}

export function WeekBoard({ board, onTick }: WeekBoardProps) {
  const { ref, width, measured } = useContainerWidth<HTMLDivElement>(0);
  const columns = boardColumns(measured ? width : null);
  const { carried, anyTime } = board;
  return (
    <div className="week-board" ref={ref} data-columns={columns}>
      {carried !== null && (
        <section className="tile week-carried" aria-labelledby="week-carried-heading">
          <header className="week-tile-head">
            <h2 id="week-carried-heading">{carried.heading}</h2>
            <p className="muted">{carried.note}</p>
          </header>
          <ul className="week-lines">
            {carried.meDos.map((line) => (
              <WeekMeDoRow key={line.id} line={line} onTick={onTick} />
            ))}
          </ul>
        </section>
      )}
      <div
        className="week-grid"
        style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}
      >
        {board.days.map((day) => (
          <DayTile key={day.date} day={day} onTick={onTick} />
        ))}
        <section
          className={
            columns === 3 ? 'tile week-day week-any week-any-wide' : 'tile week-day week-any'
          }
          aria-labelledby="week-any-heading"
        >
          <header className="week-tile-head">
            <h2 id="week-any-heading">{anyTime.heading}</h2>
            <p className="muted">{anyTime.note}</p>
          </header>
          {anyTime.empty !== null ? (
            <p className="week-nothing">{anyTime.empty}</p>
          ) : (
            <div className="week-any-groups">
              <WeekGroup heading="Me Dos" meDos={anyTime.meDos} onTick={onTick} />
              <WeekGroup
                heading="Me Actions, once this week"
                actions={anyTime.actions}
                onTick={onTick}
              />
            </div>
          )}
        </section>
      </div>
    </div>
  );
}

function DayTile({
  day,
  onTick,
}: {
  readonly day: WeekDay;
  readonly onTick: WeekBoardProps['onTick'];
}) {
  const headingId = `week-day-${day.date}`;
  return (
    <section
      className={day.today ? 'tile week-day is-today' : 'tile week-day'}
      aria-labelledby={headingId}
    >
      <header className="week-tile-head">
        <h2 id={headingId}>
          {day.weekday} <span className="week-day-date">{day.shortDate}</span>
        </h2>
        {day.today && <span className="chip week-today">Today</span>}
        {day.count !== null && <p className="week-day-count">{day.count}</p>}
      </header>
      {day.empty !== null ? (
        <p className="week-nothing">{day.empty}</p>
      ) : (
        <>
          <WeekGroup heading="Me Dos" meDos={day.meDos} onTick={onTick} />
          <WeekGroup heading="Me Actions" actions={day.actions} onTick={onTick} />
        </>
      )}
    </section>
  );
}
