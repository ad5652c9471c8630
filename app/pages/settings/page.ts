import { Settings } from 'lucide-react';
import { definePage } from '../definePage';
import { SettingsPage } from './SettingsPage';

export const settings = definePage({
  name: 'settings',
  title: 'Settings',
  back: null,
  nav: {
    icon: Settings,
    rail: { list: 'second', at: 4 },
    phone: { list: 'more', at: 8 },
    also: ['download'],
  },
  component: SettingsPage,
});
