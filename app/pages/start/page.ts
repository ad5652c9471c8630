import { Compass } from 'lucide-react';
import { definePage } from '../definePage';
import { isSinglePageKind } from './opening';
import { StartPage } from './StartPage';

const title = 'Getting Started';

// The titles of the pages the hub opens on their own.
const singleTitles = {
  reflection: 'For My Eyes Only',
  knowme: 'Get to know me',
  profile: 'My profile',
  personality: 'Want to go deeper?',
} as const;

export const start = definePage({
  name: 'start',
  title,
  titleOf: (route) => (isSinglePageKind(route.id) ? singleTitles[route.id] : title),
  // A page opened from the hub leads back to it.
  back: (route) => (isSinglePageKind(route.id) ? { name: 'start' } : null),
  nav: { icon: Compass, rail: { list: 'second', at: 3 }, phone: { list: 'more', at: 7 } },
  component: StartPage,
});
