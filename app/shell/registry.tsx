// Which screen draws each page. A page whose own screen is still to come shows its title; its
// entry here is the one line to change when the screen lands.
import type { ComponentType } from 'react';
import { Home } from '../pages/home';
import type { PageName, Route } from '../plan';
import { fixedTitles } from './pages';
import { Community } from '../pages/community/Community';
import { GoalPage } from '../pages/goal/GoalPage';
import { GrovikaGroup, GrovikaList } from '../pages/grovika/Grovika';
import { NotBuilt } from '../pages/NotBuilt';

export interface PageProps {
  readonly route: Route;
}

export type PageComponent = ComponentType<PageProps>;

function notBuilt(name: PageName): PageComponent {
  const Page = () => <NotBuilt title={fixedTitles[name]} />;
  Page.displayName = `NotBuilt(${name})`;
  return Page;
}

export const pages: Readonly<Record<PageName, PageComponent>> = {
  home: Home,
  start: notBuilt('start'),
  plans: notBuilt('plans'),
  scorecard: notBuilt('scorecard'),
  goal: ({ route }) => <GoalPage id={route.id} />,
  newGoal: notBuilt('newGoal'),
  medos: notBuilt('medos'),
  notes: notBuilt('notes'),
  motivation: notBuilt('motivation'),
  review: notBuilt('review'),
  approvals: notBuilt('approvals'),
  trends: notBuilt('trends'),
  map: notBuilt('map'),
  community: Community,
  grovika: ({ route }) => (route.id === undefined ? <GrovikaList /> : <GrovikaGroup />),
  download: notBuilt('download'),
  settings: notBuilt('settings'),
};
