// What the check-in dialog's date field makes of typed text.
import type { DateString } from '../../core';

const completeDate = /^\d{4}-\d{2}-\d{2}$/;

// A day inside first..last, or null while the text is not a whole date yet.
export function clampedDay(text: string, first: DateString, last: DateString): DateString | null {
  if (!completeDate.test(text)) return null;
  if (text > last) return last;
  if (text < first) return first;
  return text;
}
