// "Me in Action": streaks, what is due for a check-in today and today's habits.
import type { HomeAnswer } from '../../core';
import { DueRows } from './DueCheckIns';
import { HabitList } from './HabitList';
import type { HomeLookup } from './useHome';

export interface ActionTileProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly habitsExpanded: boolean;
  readonly onExpandHabits: (expanded: boolean) => void;
}

export function ActionTile({ home, lookup, habitsExpanded, onExpandHabits }: ActionTileProps) {
  return (
    <section className="tile home-tile home-action" aria-labelledby="home-action-title">
      <h2 id="home-action-title" className="home-tile-title">
        Me in Action
      </h2>
      {!lookup.hasActiveGoal ? (
        <p className="home-muted">
          Check-ins, habits and streaks show up here once you have a goal.
        </p>
      ) : (
        <>
          <p className="home-streak">{home.streakWords}</p>
          <div className="home-due-block">
            <h3>
              Check-ins due today
              {home.due.length > 0 && <span className="home-count">{home.due.length}</span>}
            </h3>
            {home.due.length === 0 ? (
              <p className="home-muted">You are all checked in for today.</p>
            ) : (
              <DueRows home={home} lookup={lookup} shown={3} allFrom={4} />
            )}
          </div>
          <HabitList
            home={home}
            lookup={lookup}
            expanded={habitsExpanded}
            onExpand={onExpandHabits}
          />
        </>
      )}
    </section>
  );
}
