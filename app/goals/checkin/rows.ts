// Which ways to know the check-in dialog lists, and how they are grouped and ordered.
import { call, type DateString } from '../../core';
import type { CheckIn, Goal, Measure, Plan, ScorecardId } from '../../plan';
import { shortDate } from './words';

export interface CheckInGroup {
  readonly goal: Goal;
  readonly measures: readonly Measure[];
}

const scorecardOrder: readonly ScorecardId[] = ['healthy', 'people', 'money', 'better'];

function goalsById(plan: Plan): ReadonlyMap<string, Goal> {
  return new Map(plan.goals.map((goal) => [goal.id, goal]));
}

// The measures of active goals, in the plan's order.
export function candidateMeasures(plan: Plan): readonly Measure[] {
  const goals = goalsById(plan);
  return plan.measures.filter((m) => goals.get(m.goalId)?.state === 'active');
}

// Taken once when the dialog opens, so a row stays while it is checked in and stops being due.
export function takeDueList(plan: Plan): readonly string[] {
  const answer = call('scoring.dueMeasures', {});
  if (!answer.ok) return [];
  const due = new Set(answer.value);
  return candidateMeasures(plan)
    .filter((m) => due.has(m.id))
    .map((m) => m.id);
}

export interface RowChoice {
  // A measure id for the one-measure dialog, null for everything due.
  readonly measureId: string | null;
  readonly due: readonly string[];
  readonly anyway: boolean;
}

function rowIds(plan: Plan, { measureId, due, anyway }: RowChoice): readonly string[] {
  if (measureId !== null) return [measureId];
  // Asking is offered only once no due row is left, so it wins over the due list.
  if (anyway) return candidateMeasures(plan).map((m) => m.id);
  return due;
}

function groupOrder(a: Goal, b: Goal): number {
  return (
    scorecardOrder.indexOf(a.scorecardId) - scorecardOrder.indexOf(b.scorecardId) ||
    a.rank - b.rank ||
    a.createdAt - b.createdAt
  );
}

// The listed rows grouped by goal; ways to know or goals removed meanwhile are left out.
export function listedGroups(plan: Plan, choice: RowChoice): readonly CheckInGroup[] {
  const goals = goalsById(plan);
  const measures = new Map(plan.measures.map((m) => [m.id, m]));
  const groups = new Map<string, { goal: Goal; measures: Measure[] }>();
  for (const id of rowIds(plan, choice)) {
    const measure = measures.get(id);
    const goal = measure === undefined ? undefined : goals.get(measure.goalId);
    if (measure === undefined || goal === undefined) continue;
    const group = groups.get(goal.id);
    if (group === undefined) groups.set(goal.id, { goal, measures: [measure] });
    else group.measures.push(measure);
  }
  return [...groups.values()].sort((a, b) => groupOrder(a.goal, b.goal));
}

const byMeasure = new WeakMap<readonly CheckIn[], ReadonlyMap<string, readonly CheckIn[]>>();
const none: readonly CheckIn[] = [];

// The check-ins of one way to know. The plan's list holds years of every measure, and each row
// looks through its own several times per drawing, so the list is split once per version.
export function checkInsOf(checkIns: readonly CheckIn[], measureId: string): readonly CheckIn[] {
  let split = byMeasure.get(checkIns);
  if (split === undefined) {
    const lists = new Map<string, CheckIn[]>();
    for (const c of checkIns) {
      const list = lists.get(c.measureId);
      if (list === undefined) lists.set(c.measureId, [c]);
      else list.push(c);
    }
    split = lists;
    byMeasure.set(checkIns, split);
  }
  return split.get(measureId) ?? none;
}

// "today", "yesterday" or "on Mar 4", as the labels of a row read.
export function dayWord(date: DateString, today: DateString, yesterday: DateString): string {
  if (date === today) return 'today';
  if (date === yesterday) return 'yesterday';
  return `on ${shortDate(date)}`;
}

export function capitalised(text: string): string {
  return text.charAt(0).toUpperCase() + text.slice(1);
}

const completeDate = /^\d{4}-\d{2}-\d{2}$/;

// What the date field turns typed text into: a day inside first..last, or null while the text
// is not a whole date yet.
export function clampedDay(text: string, first: DateString, last: DateString): DateString | null {
  if (!completeDate.test(text)) return null;
  if (text > last) return last;
  if (text < first) return first;
  return text;
}
