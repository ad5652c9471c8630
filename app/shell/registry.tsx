// Which screen draws each page, as the pages define it. Kept as a table of its own so that the
// frame's tests can put a failing screen in a page's place.
import type { PageComponent } from '../pages';
import { pageList } from '../pages';
import type { PageName } from '../plan';

export type { PageComponent, PageProps } from '../pages';

export const pages = Object.fromEntries(
  pageList.map((page) => [page.name, page.component]),
) as Readonly<Record<PageName, PageComponent>>;
