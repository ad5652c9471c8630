import { definePage } from '../definePage';
import { GoalPage } from './GoalPage';

const title = 'Goal';

export const goal = definePage({
  name: 'goal',
  title,
  // An address without a goal id lands on the plans page.
  showsInstead: (route) => (route.id === undefined ? 'plans' : null),
  titleOf: (route, state) => {
    const name = state.data.goals.find((g) => g.id === route.id)?.name.trim() ?? '';
    return name === '' ? title : name;
  },
  // Back to the goal's scorecard; a goal no longer in the plan has only the plans page.
  back: (route, state) => {
    const shown = state.data.goals.find((g) => g.id === route.id);
    return shown === undefined ? { name: 'plans' } : { name: 'scorecard', id: shown.scorecardId };
  },
  component: GoalPage,
});
