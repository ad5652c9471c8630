// The measures waiting for today's check-in, each with its own button, and one button for all
// of them once the list is cut short.
import type { HomeAnswer } from '../../core';
import { openCheckIn } from '../../plan';
import type { HomeLookup } from './useHome';

export interface DueCheckInsProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly shown: number;
  // The count from which the "all" button appears.
  readonly allFrom: number;
}

export function DueRows({ home, lookup, shown, allFrom }: DueCheckInsProps) {
  const due = home.due;
  return (
    <>
      <ul className="home-list">
        {due.slice(0, shown).map((measureId) => {
          const measure = lookup.measure(measureId);
          if (measure === undefined) return null;
          const goal = lookup.goal(measure.goalId);
          return (
            <li key={measureId} className="home-row home-due">
              <div className="home-row-main">
                <p className="home-row-label">{measure.label}</p>
                <p className="home-muted">{goal?.name}</p>
              </div>
              <button
                type="button"
                className="btn btn-small"
                aria-label={`Check in: ${measure.label}`}
                onClick={() => {
                  openCheckIn(measureId);
                }}
              >
                Check in
              </button>
            </li>
          );
        })}
      </ul>
      {due.length >= allFrom && (
        <button
          type="button"
          className="btn btn-primary home-all"
          onClick={() => {
            openCheckIn();
          }}
        >
          {`Check in on all ${due.length}`}
        </button>
      )}
    </>
  );
}
