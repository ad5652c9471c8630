// A goal's own page as the core draws it, in one answer.
import type { GoalConnections, GoalJournal, GoalMeActions } from './goal-actions-types';
import type { GoalCalendar, GoalProgress, GoalWays } from './goal-progress-types';

export interface GoalPageAnswer {
  readonly id: string;
  // The measure "Check in" opens: the first one due today, else the first "do" measure.
  readonly checkInMeasureId: string | null;
  // The first "do" measure (else the first): the calendar's measure.
  readonly firstDoMeasureId: string | null;
  // The first "do" measure that is not done-or-not: what "Lower my target" edits.
  readonly lowerTargetMeasureId: string | null;
  readonly progress: GoalProgress;
  readonly calendar: GoalCalendar | null;
  readonly ways: GoalWays;
  readonly actions: GoalMeActions;
  readonly journal: GoalJournal;
  readonly connections: GoalConnections;
}

export interface GoalPageMethods {
  // Null when no goal has the id.
  'views.goalPage': { args: { id: string }; result: GoalPageAnswer | null };
}
