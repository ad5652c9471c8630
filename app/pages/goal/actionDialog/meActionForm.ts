// The Me Action dialog's talk with the core: where it starts, what is wrong, what to save.
import { call } from '../../../core';
import type { MeActionCheck, MeActionFields, MeActionForm, MeActionRecord } from '../../../core';
import type { NewMeAction } from '../../../plan';

export function meActionForm(goalId: string, actionId?: string): MeActionForm | null {
  const answer = call('goalActions.form', { goalId, ...(actionId !== undefined && { actionId }) });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export function meActionCheck(fields: MeActionFields): MeActionCheck {
  const answer = call('goalActions.check', { fields });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

// A new Me Action leaves out what it does not have, where an edit clears it with null.
export function newMeAction(record: MeActionRecord): NewMeAction {
  return {
    text: record.text,
    kind: record.kind,
    ...(record.repeat !== null && { repeat: record.repeat }),
    ...(record.dueDate !== null && { dueDate: record.dueDate }),
    ...(record.link !== null && { link: record.link }),
    ...(record.note !== null && { note: record.note }),
  };
}
