// The questionnaires as compiled into the core (asked once), and what the plan's answers say
// (asked once per plan mirror).
import { call } from '../../../core';
import type { KnowMeQuestions, KnowMeSummary } from '../../../core';
import { usePlanStore } from '../../../plan';
import type { Plan } from '../../../plan';

let questions: KnowMeQuestions | null = null;

export function knowMeQuestions(): KnowMeQuestions {
  if (questions !== null) return questions;
  const answer = call('knowme.questions', {});
  if (!answer.ok) throw new Error(answer.error);
  questions = answer.value;
  return questions;
}

const summaries = new WeakMap<Plan, KnowMeSummary>();

export function knowMeSummary(plan: Plan): KnowMeSummary {
  const known = summaries.get(plan);
  if (known !== undefined) return known;
  const answer = call('knowme.summary', {});
  // The page's boundary shows a failure; half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  summaries.set(plan, answer.value);
  return answer.value;
}

export function useKnowMeSummary(): KnowMeSummary {
  return knowMeSummary(usePlanStore((state) => state.data));
}
