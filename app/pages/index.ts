// Every page of the app, one line each. A new page is a folder of its own with its
// definePage entry, and one line here (its name joins the address table in plan/route.ts).
import type { PageName } from '../plan';
import { approvals } from './approvals/page';
import { community } from './community/page';
import type { Page } from './definePage';
import { download } from './download/page';
import { goal } from './goal/page';
import { grovika } from './grovika/page';
import { home } from './home/page';
import { map } from './map/page';
import { medos } from './medos/page';
import { motivation } from './motivation/page';
import { newGoal } from './newGoal/page';
import { notes } from './notes/page';
import { plans } from './plans/page';
import { review } from './review/page';
import { scorecard } from './scorecard/page';
import { settings } from './settings/page';
import { start } from './start/page';
import { trends } from './trends/page';

export type { NavPlace, Page, PageComponent, PageDefinition, PageProps } from './definePage';

// Keyed by name, so that each name has exactly one entry and an entry sits under its own name.
export const pages: { readonly [N in PageName]: Page<N> } = {
  home,
  start,
  plans,
  scorecard,
  goal,
  newGoal,
  medos,
  notes,
  motivation,
  review,
  approvals,
  trends,
  map,
  community,
  grovika,
  download,
  settings,
};

export const pageList: readonly Page[] = Object.values(pages);

export function pageOf(name: PageName): Page {
  return pages[name];
}
