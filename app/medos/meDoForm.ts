// The Me Do dialog's talk with the core: where it starts, what is wrong, what to save, and the
// two small rules it applies while the person types and picks.
import { call } from '../core';
import type { MeDoCheck, MeDoForm, MeDoFormFields, MeDoSaved } from '../core';
import type { MeDoFormRequest, NewMeDo, ScorecardId } from '../plan';

function answerOf<T>(answer: { ok: true; value: T } | { ok: false; error: string }): T {
  // The dialog's boundary shows a failure; a half-drawn form would mislead.
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export function meDoForm(request: MeDoFormRequest): MeDoForm {
  return answerOf(
    call('meDos.form', {
      ...(request.id !== undefined && { id: request.id }),
      ...(request.prefill !== undefined && { prefill: request.prefill }),
    }),
  );
}

export const meDoCheck = (fields: MeDoFormFields): MeDoCheck =>
  answerOf(call('meDos.check', { fields }));

export const scorecardsWithGoal = (fields: MeDoFormFields): readonly ScorecardId[] =>
  answerOf(call('meDos.withGoal', { fields }));

export const meDoPriority = (typed: number): number =>
  answerOf(call('meDos.priority', Number.isFinite(typed) ? { typed } : {}));

// A new Me Do leaves out what it does not have, where an edit clears it with null.
export function newMeDo(saved: MeDoSaved): NewMeDo {
  return {
    item: saved.item,
    priority: saved.priority,
    scorecards: saved.scorecards,
    ...(saved.description !== null && { description: saved.description }),
    ...(saved.start !== null && { start: saved.start }),
    ...(saved.due !== null && { due: saved.due }),
    ...(saved.goalId !== null && { goalId: saved.goalId }),
    ...(saved.motivation !== null && { motivation: saved.motivation }),
    ...(saved.ifNot !== null && { ifNot: saved.ifNot }),
  };
}
