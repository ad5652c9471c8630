// What a page says about itself, once: its name, its titles, where the narrow layout's back
// button leads from it, its place in the navigation and the screen that draws it. The list in
// ./index.ts holds one of these per page; the frame reads its titles, navigation and screens
// from there and nowhere else.
import type { LucideIcon } from 'lucide-react';
import type { ComponentType } from 'react';
import type { PageName, PlanState, Route } from '../plan';
import { notBuilt } from './NotBuilt';

export interface PageProps {
  readonly route: Route;
}

export type PageComponent = ComponentType<PageProps>;

// A rule that reads the route and the plan; the plan is passed in, so a store selector can
// call it with the state it is given.
type RouteRule<T> = (route: Route, state: PlanState) => T;

// Where a page's entry stands in each navigation list; `at` orders the entries of one list.
export interface NavPlace {
  // null: the entry shows the group-plans mark.
  readonly icon: LucideIcon | null;
  // The wide layout's side rail: the main list or the second one below it.
  readonly rail: { readonly list: 'main' | 'second'; readonly at: number };
  // The narrow layout: a bottom tab, or an entry of the "More" sheet.
  readonly phone: { readonly list: 'tabs' | 'more'; readonly at: number };
  // Other pages under which this entry still reads as the current one.
  readonly also?: readonly PageName[];
}

export interface PageDefinition<N extends PageName = PageName> {
  readonly name: N;
  // The page's name in the navigation, the narrow top bar and the back buttons.
  readonly title: string;
  // The title for the window and the announcer, where the page names its own thing.
  readonly titleOf?: RouteRule<string>;
  // The narrow top bar's title, where it is not the fixed one.
  readonly barTitleOf?: RouteRule<string>;
  // Where the narrow top bar's back button leads: nowhere (the product mark stands there
  // instead), a page, or a rule for pages whose way back depends on what they show.
  readonly back: PageName | null | RouteRule<Route | null>;
  // The page an address of this page shows when this page cannot show it, or null.
  readonly showsInstead?: (route: Route) => PageName | null;
  readonly nav?: NavPlace;
  // Absent while the page's own screen is still to come: the page then shows its title.
  readonly component?: PageComponent;
}

export interface Page<N extends PageName = PageName> extends PageDefinition<N> {
  readonly component: PageComponent;
}

export function definePage<N extends PageName>(definition: PageDefinition<N>): Page<N> {
  return {
    ...definition,
    component: definition.component ?? notBuilt(definition.name, definition.title),
  };
}
