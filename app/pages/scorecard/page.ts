import { definePage } from '../definePage';
import { isScorecardId, selectScorecard } from '../../plan';
import { ScorecardPage } from './ScorecardPage';

const title = 'Tovrika';

export const scorecard = definePage({
  name: 'scorecard',
  title,
  // An address without one of the four scorecards lands on the plans page.
  showsInstead: (route) => (isScorecardId(route.id) ? null : 'plans'),
  titleOf: (route, state) =>
    (isScorecardId(route.id) ? selectScorecard(route.id, state)?.name : undefined) ?? title,
  // The top bar names the scorecard, with its business name in brackets when business terms
  // are on.
  barTitleOf: (route, state) => {
    const shown = isScorecardId(route.id) ? selectScorecard(route.id, state) : undefined;
    if (shown === undefined) return title;
    return state.data.settings.businessTerms ? `${shown.name} (${shown.businessName})` : shown.name;
  },
  back: 'plans',
  component: ScorecardPage,
});
