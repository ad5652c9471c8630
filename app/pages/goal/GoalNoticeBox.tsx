// The notice of a goal that is not active, with the way back to active.
import type { GoalNotice } from '../../core';
import { setGoalState, toast } from '../../plan';

export interface GoalNoticeBoxProps {
  readonly goalId: string;
  readonly notice: GoalNotice;
  readonly phone: boolean;
  readonly sixActive: boolean;
  readonly onSixActive: () => void;
}

export function GoalNoticeBox({
  goalId,
  notice,
  phone,
  sixActive,
  onSixActive,
}: GoalNoticeBoxProps) {
  const makeActive = () => {
    if (notice.scorecardFull) {
      onSixActive();
      return;
    }
    const made = setGoalState(goalId, 'active');
    if (!made.ok) {
      toast(made.error);
      return;
    }
    toast(notice.toast, 'good');
  };
  return (
    <div className="notice goal-notice" role="status">
      <p>
        <strong>{notice.bold}</strong>
        {phone ? notice.phone : notice.wide}
        {sixActive && notice.sixActive}
      </p>
      <button type="button" className="btn btn-small" onClick={makeActive}>
        Make active
      </button>
    </div>
  );
}
