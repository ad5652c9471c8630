// For the goal page sections' tests: a fixed day, an empty plan and goals made through the
// store's actions, with the toasts cleared between tests.
import { call } from '../../../core';
import { addGoalFromDraft, addMeasure, dismissToast, getState, startFresh } from '../../../plan';
import type { DraftMeasure, Goal } from '../../../plan';

// Wednesday; last week ran from Monday 2025-02-24 to Sunday 2025-03-02.
export const today = '2025-03-05';

export function unwrap<T>(result: { ok: true; value: T } | { ok: false; error: string }): T {
  if (!result.ok) throw new Error(result.error);
  return result.value;
}

export function freshDay(): void {
  for (const shown of getState().toasts) dismissToast(shown.id);
  unwrap(call('dates.setTodayOverride', { date: today }));
  unwrap(startFresh());
}

export function backToTheClock(): void {
  call('dates.setTodayOverride', { date: null });
}

export const walked: DraftMeasure = {
  kind: 'howOften',
  role: 'do',
  label: 'Days I walked',
  unit: 'days',
  period: 'week',
  target: 4,
};

// A goal of twelve weeks from its start, with the given ways to know.
export function addGoal(
  measures: readonly DraftMeasure[] = [walked],
  startDate = '2025-01-06',
): Goal {
  return unwrap(
    addGoalFromDraft(
      {
        scorecardId: 'healthy',
        area: '',
        name: 'Walk more',
        want: 'Walk every day',
        why: '',
        weeks: 12,
        rhythm: 'weekly',
        measures,
      },
      { startDate },
    ),
  );
}

export function measureIds(goalId: string): string[] {
  return getState()
    .data.measures.filter((m) => m.goalId === goalId)
    .map((m) => m.id);
}

export function addMeasureTo(goalId: string, measure: DraftMeasure): string {
  return unwrap(addMeasure(goalId, measure)).id;
}

export function toastsShown(): [string, string][] {
  return getState().toasts.map((t) => [t.text, t.tone]);
}
