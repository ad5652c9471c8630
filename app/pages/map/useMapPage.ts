// The map's answer: one crossing to the core per plan mirror and today.
import { call } from '../../core';
import type { MapPageAnswer } from '../../core';
import { usePlanStore } from '../../plan';
import type { Plan } from '../../plan';

const answers = new WeakMap<Plan, Map<string, MapPageAnswer>>();

function todayOfCore(): string {
  const today = call('dates.today', {});
  return today.ok ? today.value : '';
}

export function mapPageAnswer(plan: Plan): MapPageAnswer {
  const today = todayOfCore();
  let byDay = answers.get(plan);
  if (byDay === undefined) {
    byDay = new Map();
    answers.set(plan, byDay);
  }
  const known = byDay.get(today);
  if (known !== undefined) return known;
  const answer = call('views.mapPage', {});
  // The page's boundary shows a failure; half a map would mislead.
  if (!answer.ok) throw new Error(answer.error);
  byDay.set(today, answer.value);
  return answer.value;
}

export function useMapPage(): MapPageAnswer {
  const plan = usePlanStore((state) => state.data);
  return mapPageAnswer(plan);
}
