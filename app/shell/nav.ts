// The navigation lists, read from the pages' own places in them: each entry's label, the page
// it opens and the other pages under which it still reads as the current one.
import type { LucideIcon } from 'lucide-react';
import { pageList, type NavPlace, type Page } from '../pages';
import type { PageName } from '../plan';

export interface NavEntry {
  readonly label: string;
  readonly page: PageName;
  readonly also: readonly PageName[];
  // null: the entry shows the group-plans mark.
  readonly icon: LucideIcon | null;
}

type Place = NavPlace['rail'] | NavPlace['phone'];

// The entries of one list in their order. Two pages claiming one place would leave their order
// to chance, so that is refused.
export function navList(
  pages: readonly Page[],
  placeIn: (nav: NavPlace) => Place,
  list: Place['list'],
): readonly NavEntry[] {
  const placed = pages.flatMap((page) => {
    if (page.nav === undefined) return [];
    const place = placeIn(page.nav);
    if (place.list !== list) return [];
    const entry: NavEntry = {
      label: page.title,
      page: page.name,
      icon: page.nav.icon,
      also: page.nav.also ?? [],
    };
    return [{ at: place.at, entry }];
  });
  placed.sort((a, b) => a.at - b.at);
  placed.forEach(({ at, entry }, index) => {
    if (index > 0 && placed[index - 1]?.at === at) {
      throw new Error(`Two pages stand at place ${at} of the ${list} list (${entry.page}).`);
    }
  });
  return placed.map(({ entry }) => entry);
}

export const railMain = navList(pageList, (nav) => nav.rail, 'main');
export const railSecond = navList(pageList, (nav) => nav.rail, 'second');
export const phoneTabs = navList(pageList, (nav) => nav.phone, 'tabs');
export const moreSheet = navList(pageList, (nav) => nav.phone, 'more');

export function isCurrent(item: NavEntry, page: PageName): boolean {
  return item.page === page || item.also.includes(page);
}
