// What the check-in dialog asks the core: today's date, a face's value, and the one answer
// that draws the dialog. A refused call leaves an empty dialog rather than a broken one; the
// core refuses only arguments the dialog never sends.
import { call, type CheckInChoice, type CheckInView, type DateString } from '../../core';

export function todayDate(): DateString {
  const answer = call('dates.today', {});
  return answer.ok ? answer.value : '';
}

export function feelingPercent(step: number): number {
  const answer = call('scoring.feelingPercent', { step });
  return answer.ok ? answer.value : Number.NaN;
}

const nothingListed = (choice: CheckInChoice): CheckInView => ({
  today: choice.today,
  yesterday: choice.today,
  date: choice.date,
  dayWord: '',
  subtitle: '',
  firstDay: choice.today,
  earlierWeek: false,
  hasCandidates: false,
  due: [],
  groups: [],
  rowCount: 0,
});

export function checkInView(choice: CheckInChoice): CheckInView {
  const answer = call('views.checkIn', choice);
  return answer.ok ? answer.value : nothingListed(choice);
}
