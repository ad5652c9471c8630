// The phone's check-in section: what is due now, the day streak and today's habits.
import type { HomeAnswer } from '../../core';
import { ViewFace } from '../../scoring';
import { DueRows } from './DueCheckIns';
import { HabitList } from './HabitList';
import type { HomeLookup } from './useHome';

export interface PhoneCheckInProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly habitsExpanded: boolean;
  readonly onExpandHabits: (expanded: boolean) => void;
}

export function PhoneCheckIn({ home, lookup, habitsExpanded, onExpandHabits }: PhoneCheckInProps) {
  const count = home.due.length;
  return (
    <section className="tile home-tile home-phone-checkin" aria-labelledby="home-checkin-now">
      <h2 id="home-checkin-now" className="home-tile-title">
        Check in now
        {count > 0 && <span className="home-count">{count}</span>}
      </h2>
      {count === 0 ? (
        <p className="home-face-word">
          <ViewFace view={home.overall} size={28} />
          <span>You are all checked in for today.</span>
        </p>
      ) : (
        <DueRows home={home} lookup={lookup} shown={4} allFrom={2} />
      )}
      <p className="home-streak">{home.dayStreakWords}</p>
      <HabitList
        home={home}
        lookup={lookup}
        expanded={habitsExpanded}
        onExpand={onExpandHabits}
        compact
      />
    </section>
  );
}
