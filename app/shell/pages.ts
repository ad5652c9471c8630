// The pages as the frame knows them: their fixed titles, the title a page shows for its id,
// which page an address really shows, and where the narrow layout's back button leads.
import { getState, selectScorecard, type PageName, type PlanState, type Route } from '../plan';
import type { ScorecardId } from '../plan';

// A page's name in the navigation, the narrow top bar and the back buttons.
export const fixedTitles: Readonly<Record<PageName, string>> = {
  home: 'Home',
  start: 'Getting Started',
  plans: 'Tovrika',
  scorecard: 'Tovrika',
  goal: 'Goal',
  newGoal: 'New goal',
  medos: 'Me Dos',
  notes: 'Me Notes',
  motivation: 'Motivation',
  review: 'Weekly review',
  approvals: 'Ostrel',
  trends: 'Reports',
  map: 'How it connects',
  community: 'Fellowmere',
  grovika: 'Grovika',
  download: 'Get Tovrika',
  settings: 'Settings',
};

const scorecardIds: ReadonlySet<string> = new Set<ScorecardId>([
  'healthy',
  'people',
  'money',
  'better',
]);

export function isScorecardId(id: string | undefined): id is ScorecardId {
  return id !== undefined && scorecardIds.has(id);
}

// Group plans live on the hosted service, so this build knows no group by name.
const knownGroups: ReadonlyMap<string, string> = new Map();

// The page an address shows: a scorecard address without a scorecard, and a goal address
// without a goal id, both land on the plans page.
export function shownPage(route: Route): PageName {
  if (route.name === 'scorecard' && !isScorecardId(route.id)) return 'plans';
  if (route.name === 'goal' && route.id === undefined) return 'plans';
  return route.name;
}

// The title for the window and the announcer: the page's own thing's name where it has one.
export function pageTitle(route: Route, state: PlanState = getState()): string {
  // An address that lands on the plans page is titled as the plans page.
  if (shownPage(route) === 'plans') return fixedTitles.plans;
  switch (route.name) {
    case 'scorecard':
      return (
        (isScorecardId(route.id) ? selectScorecard(route.id, state)?.name : undefined) ??
        fixedTitles.plans
      );
    case 'goal': {
      const name = state.data.goals.find((goal) => goal.id === route.id)?.name.trim() ?? '';
      return name === '' ? fixedTitles.goal : name;
    }
    case 'grovika':
      return (
        (route.id === undefined ? undefined : knownGroups.get(route.id)) ?? fixedTitles.grovika
      );
    default:
      return fixedTitles[route.name];
  }
}

// Pages the narrow top bar offers no way back from: the product mark stands there instead.
const topLevel: ReadonlySet<PageName> = new Set<PageName>([
  'home',
  'plans',
  'medos',
  'notes',
  'motivation',
  'trends',
  'approvals',
  'community',
  'start',
  'settings',
]);

// Where the narrow top bar's back button leads, or null for none.
export function backTarget(route: Route, state: PlanState = getState()): Route | null {
  // On the plans page, whatever the address, a way back to the plans page would go nowhere.
  if (shownPage(route) === 'plans') return null;
  switch (route.name) {
    case 'goal': {
      const goal = state.data.goals.find((g) => g.id === route.id);
      return goal === undefined ? { name: 'plans' } : { name: 'scorecard', id: goal.scorecardId };
    }
    case 'scorecard':
      return { name: 'plans' };
    case 'newGoal':
      return isScorecardId(route.id) ? { name: 'scorecard', id: route.id } : { name: 'plans' };
    case 'review':
      return { name: 'trends' };
    case 'download':
      return { name: 'settings' };
    case 'grovika':
      return route.id === undefined ? null : { name: 'grovika' };
    default:
      return topLevel.has(route.name) ? null : { name: 'home' };
  }
}

// The narrow top bar's title: the fixed title, but a scorecard page names its scorecard
// (with its business name in brackets when business terms are on) and a group page its group.
export function topBarTitle(route: Route, state: PlanState = getState()): string {
  if (shownPage(route) === 'plans') return fixedTitles.plans;
  if (route.name === 'grovika') return pageTitle(route, state);
  if (route.name === 'scorecard' && isScorecardId(route.id)) {
    const scorecard = selectScorecard(route.id, state);
    if (scorecard === undefined) return fixedTitles.scorecard;
    return state.data.settings.businessTerms
      ? `${scorecard.name} (${scorecard.businessName})`
      : scorecard.name;
  }
  return fixedTitles[route.name];
}

export function sameRoute(a: Route, b: Route): boolean {
  return a.name === b.name && a.id === b.id;
}
