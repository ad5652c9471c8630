// The desk Home: a grid of tiles, in two columns from 1200 pixels and in one sequence below.
import type { ReactNode } from 'react';
import type { HomeAnswer } from '../../core';
import { ActionTile } from './ActionTile';
import { FocusTile } from './FocusTile';
import { Greeting } from './Greeting';
import { HowTile } from './HowTile';
import { CommunityTile, WeTile } from './LinkTiles';
import { ProfileTile } from './ProfileTile';
import { ScorecardTiles } from './ScorecardTiles';
import { TodoTile } from './TodoTile';
import { useDeskWidth, type DeskWidth, type HomeLookup } from './useHome';
import { WelcomeTile } from './WelcomeTile';

export type TileKey =
  'how' | 'tiles' | 'todo' | 'action' | 'focus' | 'profile' | 'we' | 'mac' | 'community';

export interface DeskLayout {
  readonly side: readonly TileKey[];
  readonly main: readonly TileKey[];
}

// Once a goal is active, the day's to-dos lead the main column; before that, the welcome does.
export function deskLayout(width: DeskWidth, hasActiveGoal: boolean): DeskLayout {
  if (width === 'mid') {
    return {
      side: [],
      main: ['how', 'tiles', 'todo', 'action', 'focus', 'profile', 'we', 'mac', 'community'],
    };
  }
  return {
    side: ['profile', 'action', 'focus'],
    main: hasActiveGoal
      ? ['todo', 'how', 'tiles', 'we', 'mac', 'community']
      : ['how', 'tiles', 'todo', 'we', 'mac', 'community'],
  };
}

export interface DeskHomeProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly onToggleMeDo: (id: string, nowDone: boolean) => void;
  readonly habitsExpanded: boolean;
  readonly onExpandHabits: (expanded: boolean) => void;
}

export function DeskHome(props: DeskHomeProps) {
  const { home, lookup } = props;
  const width = useDeskWidth();
  const layout = deskLayout(width, lookup.hasActiveGoal);
  const tile = (key: TileKey): ReactNode => {
    const content = tileFor(key, props);
    // The download card has nothing to offer in the desktop program, so its slot stays empty.
    return content === null ? null : (
      <div key={key} className="home-slot" data-tile={key}>
        {content}
      </div>
    );
  };
  return (
    <div className={`home home-desk home-${width}`}>
      <Greeting home={home} lookup={lookup} />
      <div className="home-columns">
        <div className="home-main-column">{layout.main.map(tile)}</div>
        {layout.side.length > 0 && <div className="home-side-column">{layout.side.map(tile)}</div>}
      </div>
    </div>
  );
}

function tileFor(key: TileKey, props: DeskHomeProps): ReactNode {
  const { home, lookup } = props;
  switch (key) {
    case 'how':
      return lookup.hasActiveGoal ? <HowTile home={home} lookup={lookup} /> : <WelcomeTile />;
    case 'tiles':
      return <ScorecardTiles home={home} lookup={lookup} />;
    case 'todo':
      return <TodoTile home={home} lookup={lookup} onToggle={props.onToggleMeDo} />;
    case 'action':
      return (
        <ActionTile
          home={home}
          lookup={lookup}
          habitsExpanded={props.habitsExpanded}
          onExpandHabits={props.onExpandHabits}
        />
      );
    case 'focus':
      return <FocusTile home={home} lookup={lookup} />;
    case 'profile':
      return <ProfileTile home={home} lookup={lookup} />;
    case 'we':
      return <WeTile />;
    case 'mac':
      return null;
    case 'community':
      return <CommunityTile />;
  }
}
