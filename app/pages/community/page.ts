import { Library } from 'lucide-react';
import { definePage } from '../definePage';
import { Community } from './Community';

export const community = definePage({
  name: 'community',
  title: 'Fellowmere',
  back: null,
  nav: { icon: Library, rail: { list: 'second', at: 2 }, phone: { list: 'more', at: 6 } },
  component: Community,
});
