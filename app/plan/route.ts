// The pages of the app and their addresses: "#" and the page name, or the name, a full stop
// and an id (a scorecard id, a goal id or another key, by page).

export const pageNames = [
  'home',
  'start',
  'plans',
  'scorecard',
  'goal',
  'newGoal',
  'medos',
  'notes',
  'motivation',
  'review',
  'approvals',
  'trends',
  'map',
  'community',
  'grovika',
  'download',
  'settings',
] as const;

export type PageName = (typeof pageNames)[number];

export interface Route {
  readonly name: PageName;
  readonly id?: string;
}

const known: ReadonlySet<string> = new Set(pageNames);

export function isPageName(name: string): name is PageName {
  return known.has(name);
}

// A route from a name and an id; an empty id counts as none, as it does in an address.
export function routeOf(name: PageName, id?: string): Route {
  return id === undefined || id === '' ? { name } : { name, id };
}

// The address without its "#".
export function addressOf(route: Route): string {
  return route.id === undefined || route.id === '' ? route.name : `${route.name}.${route.id}`;
}

// The route an address names, or null when it names no page. The id is everything after the
// first full stop, so ids may hold full stops of their own.
export function parseAddress(text: string): Route | null {
  const rest = text.startsWith('#') ? text.slice(1) : text;
  if (rest === '') return null;
  const stop = rest.indexOf('.');
  const name = stop < 0 ? rest : rest.slice(0, stop);
  if (!isPageName(name)) return null;
  return routeOf(name, stop < 0 ? undefined : rest.slice(stop + 1));
}
