import { definePage } from '../definePage';
import { isScorecardId } from '../../plan';
import { NewGoalPage } from './NewGoalPage';

export const newGoal = definePage({
  name: 'newGoal',
  title: 'New goal',
  // Back to the scorecard the new goal is for, when the address names one.
  back: (route) =>
    isScorecardId(route.id) ? { name: 'scorecard', id: route.id } : { name: 'plans' },
  component: NewGoalPage,
});
