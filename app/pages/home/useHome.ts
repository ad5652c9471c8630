// Home's figures: one crossing to the core per draw, kept while the plan mirror, today and the
// Me Dos held open for this visit stay the same.
import { useMemo, useSyncExternalStore } from 'react';
import { call } from '../../core';
import type { HomeAnswer } from '../../core';
import { selectEffectiveScorecards, usePlanStore } from '../../plan';
import type { EffectiveScorecard, Goal, Measure, Plan, ScorecardId } from '../../plan';

// Answers kept per plan mirror: a new mirror is a new plan, and the old answers go with it.
// Within one mirror they differ only by today and by the Me Dos held open.
const answers = new WeakMap<Plan, Map<string, HomeAnswer>>();

export function homeAnswer(plan: Plan, keepOpen: readonly string[]): HomeAnswer {
  const key = `${todayOfCore()}\n${keepOpen.join('\n')}`;
  let byKey = answers.get(plan);
  if (byKey === undefined) {
    byKey = new Map();
    answers.set(plan, byKey);
  }
  const known = byKey.get(key);
  if (known !== undefined) return known;
  const answer = call('scoring.home', { keepOpen });
  // The page's boundary shows a failure; drawing Home from half an answer would mislead.
  if (!answer.ok) throw new Error(answer.error);
  byKey.set(key, answer.value);
  return answer.value;
}

export function useHomeAnswer(keepOpen: readonly string[]): HomeAnswer {
  const plan = usePlanStore((state) => state.data);
  return homeAnswer(plan, keepOpen);
}

function todayOfCore(): string {
  const today = call('dates.today', {});
  return today.ok ? today.value : '';
}

// What the tiles look up by id: goals, measures and the four scorecards as the person named them.
export interface HomeLookup {
  readonly plan: Plan;
  readonly goal: (id: string) => Goal | undefined;
  readonly measure: (id: string) => Measure | undefined;
  readonly scorecards: readonly EffectiveScorecard[];
  readonly scorecardName: (id: ScorecardId) => string;
  readonly hasActiveGoal: boolean;
}

export function useHomeLookup(): HomeLookup {
  const plan = usePlanStore((state) => state.data);
  const scorecards = usePlanStore(selectEffectiveScorecards);
  return useMemo(() => {
    const goals = new Map(plan.goals.map((g) => [g.id, g]));
    const measures = new Map(plan.measures.map((m) => [m.id, m]));
    const names = new Map(scorecards.map((s) => [s.id, s.name]));
    return {
      plan,
      goal: (id) => goals.get(id),
      measure: (id) => measures.get(id),
      scorecards,
      scorecardName: (id) => names.get(id) ?? id,
      hasActiveGoal: plan.goals.some((g) => g.state === 'active'),
    };
  }, [plan, scorecards]);
}

// The desk Home's width class: "wide" from 1200 pixels, following window resizes.
export type DeskWidth = 'wide' | 'mid';
const wideQuery = '(min-width: 1200px)';

function wideList(): MediaQueryList | null {
  return typeof window.matchMedia === 'function' ? window.matchMedia(wideQuery) : null;
}

function subscribeWide(onChange: () => void): () => void {
  const list = wideList();
  if (list === null) {
    window.addEventListener('resize', onChange);
    return () => {
      window.removeEventListener('resize', onChange);
    };
  }
  list.addEventListener('change', onChange);
  return () => {
    list.removeEventListener('change', onChange);
  };
}

function currentWidth(): DeskWidth {
  const list = wideList();
  if (list !== null) return list.matches ? 'wide' : 'mid';
  return window.innerWidth >= 1200 ? 'wide' : 'mid';
}

export function useDeskWidth(): DeskWidth {
  return useSyncExternalStore(subscribeWide, currentWidth, () => 'wide');
}
