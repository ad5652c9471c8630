import { Waypoints } from 'lucide-react';
import { definePage } from '../definePage';
import { MapPage } from './MapPage';

export const map = definePage({
  name: 'map',
  title: 'How it connects',
  back: 'home',
  nav: { icon: Waypoints, rail: { list: 'main', at: 2 }, phone: { list: 'more', at: 3 } },
  component: MapPage,
});
