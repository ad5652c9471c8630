// Ostrel's page answer: one crossing to the core per plan mirror and today.
import type { ApprovalsPageAnswer } from '../../core';
import { usePlanStore } from '../../plan';
import { pageAnswer } from '../pageAnswer';

export function useApprovalsPage(): ApprovalsPageAnswer {
  const plan = usePlanStore((state) => state.data);
  return pageAnswer(plan, 'views.approvalsPage', {});
}
