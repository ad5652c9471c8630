import { definePage } from '../definePage';
import { Grovika } from './Grovika';

const title = 'Grovika';

// Group plans live on the hosted service, so this build knows no group by name.
const knownGroups: ReadonlyMap<string, string> = new Map();

const groupTitle = (id: string | undefined): string =>
  (id === undefined ? undefined : knownGroups.get(id)) ?? title;

export const grovika = definePage({
  name: 'grovika',
  title,
  titleOf: (route) => groupTitle(route.id),
  barTitleOf: (route) => groupTitle(route.id),
  // A group's page leads back to the list of groups.
  back: (route) => (route.id === undefined ? null : { name: 'grovika' }),
  // null: the entry shows the group-plans mark.
  nav: { icon: null, rail: { list: 'second', at: 1 }, phone: { list: 'more', at: 5 } },
  component: Grovika,
});
