import { Target } from 'lucide-react';
import { definePage } from '../definePage';
import { PlansPage } from './PlansPage';

export const plans = definePage({
  name: 'plans',
  title: 'Tovrika',
  back: null,
  nav: {
    icon: Target,
    rail: { list: 'main', at: 1 },
    phone: { list: 'tabs', at: 1 },
    also: ['scorecard', 'goal', 'newGoal'],
  },
  component: PlansPage,
});
