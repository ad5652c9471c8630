// The phone Home: one column, built for one hand.
import type { HomeAnswer } from '../../core';
import { Greeting } from './Greeting';
import { WeTile } from './LinkTiles';
import { PhoneCheckIn } from './PhoneCheckIn';
import { PhoneScorecards } from './PhoneScorecards';
import { StandingTile } from './StandingTile';
import { TodoTile } from './TodoTile';
import type { HomeLookup } from './useHome';
import { WelcomeTile } from './WelcomeTile';

export interface PhoneHomeProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly onToggleMeDo: (id: string, nowDone: boolean) => void;
  readonly habitsExpanded: boolean;
  readonly onExpandHabits: (expanded: boolean) => void;
}

export function PhoneHome({
  home,
  lookup,
  onToggleMeDo,
  habitsExpanded,
  onExpandHabits,
}: PhoneHomeProps) {
  return (
    <div className="home home-phone">
      <Greeting home={home} lookup={lookup} />
      {lookup.hasActiveGoal ? (
        <>
          <StandingTile home={home} />
          <PhoneCheckIn
            home={home}
            lookup={lookup}
            habitsExpanded={habitsExpanded}
            onExpandHabits={onExpandHabits}
          />
        </>
      ) : (
        <WelcomeTile />
      )}
      <TodoTile home={home} lookup={lookup} onToggle={onToggleMeDo} compact />
      <PhoneScorecards home={home} lookup={lookup} />
      <WeTile compact />
    </div>
  );
}
