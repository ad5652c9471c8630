// The picture beside each urgency reason on a to-do row.
import { AlarmClock, CalendarCheck, CalendarClock, Compass, Flag } from 'lucide-react';
import type { LucideIcon } from 'lucide-react';
import type { UrgencyReason } from '../../core';

export const reasonIcons: Record<UrgencyReason, LucideIcon> = {
  overdue: AlarmClock,
  dueToday: CalendarCheck,
  dueSoon: CalendarClock,
  helpsBehindGoal: Compass,
  highPriority: Flag,
};
