import { House } from 'lucide-react';
import { definePage } from '../definePage';
import { Home } from './Home';

export const home = definePage({
  name: 'home',
  title: 'Home',
  back: null,
  nav: { icon: House, rail: { list: 'main', at: 0 }, phone: { list: 'tabs', at: 0 } },
  component: Home,
});
