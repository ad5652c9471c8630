// The plans page: the four scorecards, side by side on the desk and one under another on the
// phone.
import { useNarrow } from '../../components';
import { DeskPlans } from './DeskPlans';
import { PhonePlans } from './PhonePlans';
import { usePlansPage } from './usePlansPage';
import './plans.css';

export function PlansPage() {
  const narrow = useNarrow();
  const answer = usePlansPage();
  return narrow ? <PhonePlans answer={answer} /> : <DeskPlans answer={answer} />;
}
