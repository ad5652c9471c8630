import { Compass } from 'lucide-react';
import { definePage } from '../definePage';

export const start = definePage({
  name: 'start',
  title: 'Getting Started',
  back: null,
  nav: { icon: Compass, rail: { list: 'second', at: 3 }, phone: { list: 'more', at: 7 } },
});
