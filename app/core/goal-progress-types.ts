// The goal page's progress, calendar and ways-to-know sections, as the core draws them.
export type GoalProgress = Readonly<Record<string, unknown>>;
export type GoalCalendar = Readonly<Record<string, unknown>>;
export type GoalWays = Readonly<Record<string, unknown>>;
