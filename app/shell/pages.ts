// The pages as the frame knows them, read from each page's own definition: their fixed titles,
// the title a page shows for its route, which page an address really shows, and where the
// narrow layout's back button leads.
import { pageList, pageOf } from '../pages';
import { getState, type PageName, type PlanState, type Route } from '../plan';

// A page's name in the navigation, the narrow top bar and the back buttons.
export const fixedTitles = Object.fromEntries(
  pageList.map((page) => [page.name, page.title]),
) as Readonly<Record<PageName, string>>;

// The page an address shows: a page that cannot show an address sends it elsewhere (a
// scorecard address without a scorecard, and a goal address without a goal id, both land on
// the plans page).
export function shownPage(route: Route): PageName {
  return pageOf(route.name).showsInstead?.(route) ?? route.name;
}

// The route the frame reads titles and the way back from: a page that sends an address
// elsewhere is titled as the page it lands on.
function shownRoute(route: Route): Route {
  const shown = shownPage(route);
  return shown === route.name ? route : { name: shown };
}

// The title for the window and the announcer: the page's own thing's name where it has one.
export function pageTitle(route: Route, state: PlanState = getState()): string {
  const shown = shownRoute(route);
  const page = pageOf(shown.name);
  return page.titleOf?.(shown, state) ?? page.title;
}

// Where the narrow top bar's back button leads, or null for none.
export function backTarget(route: Route, state: PlanState = getState()): Route | null {
  const shown = shownRoute(route);
  const { back } = pageOf(shown.name);
  if (typeof back === 'function') return back(shown, state);
  return back === null ? null : { name: back };
}

// The narrow top bar's title: the fixed title, unless the page names what it shows there.
export function topBarTitle(route: Route, state: PlanState = getState()): string {
  const shown = shownRoute(route);
  const page = pageOf(shown.name);
  return page.barTitleOf?.(shown, state) ?? page.title;
}

export function sameRoute(a: Route, b: Route): boolean {
  return a.name === b.name && a.id === b.id;
}
