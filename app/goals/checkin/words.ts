// What the check-in dialog asks the core: days, amounts and the words of a row. A refused
// call leaves an empty text rather than a broken dialog; the core refuses only arguments the
// dialog never sends.
import { call, type DateString, type WeekResult } from '../../core';
import type { DraftMeasure, Goal, Measure } from '../../plan';

function textOf(answer: { ok: true; value: unknown } | { ok: false; error: string }): string {
  return answer.ok && typeof answer.value === 'string' ? answer.value : '';
}

// The calendar's own operations.
export function todayDate(): DateString {
  return textOf(call('dates.today', {}));
}

export function addDays(date: DateString, n: number): DateString {
  return textOf(call('dates.addDays', { date, n }));
}

export function shortDate(date: DateString): string {
  return textOf(call('dates.shortDate', { date }));
}

export function weekdayName(date: DateString): string {
  return textOf(call('dates.weekdayName', { date }));
}

export function weekStart(date: DateString): DateString {
  return textOf(call('dates.weekStart', { date }));
}

export function formatAmount(n: number, unit: string): string {
  return textOf(call('scoring.formatAmount', { n, unit }));
}

export function isDollarUnit(unit: string): boolean {
  const answer = call('scoring.isDollarUnit', { unit });
  return answer.ok && answer.value;
}

// The unit as the row prints it beside a field: money reads "dollars" whatever it was typed as.
export function unitWord(unit: string): string {
  return isDollarUnit(unit) ? 'dollars' : unit.trim();
}

export function quickAmounts(measure: DraftMeasure): readonly number[] {
  const answer = call('scoring.quickAmounts', { measure });
  return answer.ok ? answer.value : [];
}

export function feelingPercent(step: number): number {
  const answer = call('scoring.feelingPercent', { step });
  return answer.ok ? answer.value : Number.NaN;
}

export function targetWords(measure: DraftMeasure, endDate: DateString): string {
  return textOf(call('scoring.targetWords', { measure, endDate }));
}

function weekSoFar(measure: Measure, goal: Goal, today: DateString): WeekResult | null {
  const answer = call('scoring.weekResult', {
    measureId: measure.id,
    week: weekStart(today),
    through: today,
    goalEnd: goal.endDate,
  });
  return answer.ok ? answer.value : null;
}

// The week-so-far line; a one-time thing not yet done also says how long is left.
export function weekSoFarWords(measure: Measure, goal: Goal, today: DateString): string {
  const result = weekSoFar(measure, goal, today);
  if (result === null) return '';
  const words = textOf(call('scoring.thisWeekWords', { measure, result }));
  if (measure.kind !== 'doneOrNot' || (result.actual ?? 0) >= 1) return words;
  const pace = call('scoring.paceOf', { goalId: goal.id });
  if (!pace.ok) return words;
  const left = textOf(
    call('scoring.daysLeftWords', { daysLeft: pace.value.daysLeft, ended: today > goal.endDate }),
  );
  return left === '' ? words : `${words}, ${left.toLowerCase()}`;
}
