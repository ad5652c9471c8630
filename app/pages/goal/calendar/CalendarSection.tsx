// The check-in calendar of the goal's first "do" measure.
import type { GoalCalendar } from '../../../core';

export interface CalendarSectionProps {
  readonly calendar: GoalCalendar;
}

export function CalendarSection(props: CalendarSectionProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
