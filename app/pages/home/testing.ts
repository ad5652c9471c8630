// For Home's tests: a window of a given width that media queries answer to, and small plans
// built through the store's actions on a fixed day.
import { act } from '@testing-library/react';
import { call } from '../../core';
import { addGoalFromDraft, addMeasure, getState, startFresh } from '../../plan';
import type { DraftMeasure, Goal, GoalState, ScorecardId } from '../../plan';

interface Query {
  readonly media: string;
  readonly listeners: Set<() => void>;
}

let width = 1280;
const queries: Query[] = [];

function matches(media: string): boolean {
  const max = /max-width:\s*(\d+)px/.exec(media);
  const min = /min-width:\s*(\d+)px/.exec(media);
  if (max?.[1] !== undefined && width > Number(max[1])) return false;
  if (min?.[1] !== undefined && width < Number(min[1])) return false;
  return true;
}

function install(): void {
  Object.defineProperty(window, 'matchMedia', {
    configurable: true,
    value: (media: string) => {
      const query: Query = { media, listeners: new Set() };
      queries.push(query);
      return {
        media,
        get matches() {
          return matches(media);
        },
        addEventListener: (_: string, listener: () => void) => query.listeners.add(listener),
        removeEventListener: (_: string, listener: () => void) => query.listeners.delete(listener),
      };
    },
  });
}

// Sets the window's width and tells every media query that asked.
export function setWindowWidth(next: number): void {
  install();
  width = next;
  act(() => {
    for (const query of queries) for (const listener of query.listeners) listener();
  });
}

export function unwrap<T>(result: { ok: true; value: T } | { ok: false; error: string }): T {
  if (!result.ok) throw new Error(result.error);
  return result.value;
}

export function setToday(date: string | null): void {
  unwrap(call('dates.setTodayOverride', { date }));
}

export function weeklyMeasure(label: string, target = 100): DraftMeasure {
  return { kind: 'howMuch', role: 'do', label, unit: 'minutes', period: 'week', target };
}

// A goal started well before the weeks the tests look at, with the given ways to know.
export function addGoal(
  scorecardId: ScorecardId,
  name: string,
  measures: readonly DraftMeasure[] = [weeklyMeasure(`${name} minutes`)],
  state: GoalState = 'active',
): Goal {
  return unwrap(
    addGoalFromDraft(
      {
        scorecardId,
        area: '',
        name,
        want: name,
        why: '',
        weeks: 26,
        rhythm: 'daily',
        measures,
      },
      { startDate: '2025-01-06', state },
    ),
  );
}

export function measuresOf(goalId: string): string[] {
  return getState()
    .data.measures.filter((m) => m.goalId === goalId)
    .map((m) => m.id);
}

export function addMeasureTo(goalId: string, label: string): string {
  return unwrap(addMeasure(goalId, weeklyMeasure(label))).id;
}

export function emptyPlan(): void {
  unwrap(startFresh());
}
