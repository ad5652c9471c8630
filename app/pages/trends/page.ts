import { ChartColumn } from 'lucide-react';
import { definePage } from '../definePage';

export const trends = definePage({
  name: 'trends',
  title: 'Reports',
  back: null,
  nav: {
    icon: ChartColumn,
    rail: { list: 'main', at: 6 },
    phone: { list: 'more', at: 2 },
    also: ['review'],
  },
});
