// The scorecard page's answer: one crossing to the core per plan mirror, today and scorecard.
import type { ScorecardPageAnswer } from '../../core';
import { usePlanStore } from '../../plan';
import { pageAnswer } from '../pageAnswer';

export function useScorecardPage(scorecardId: string): ScorecardPageAnswer | null {
  const plan = usePlanStore((state) => state.data);
  return pageAnswer(plan, 'views.scorecardPage', { id: scorecardId });
}
