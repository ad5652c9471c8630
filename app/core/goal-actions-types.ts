// The goal page's Me Actions, journal and connections sections, as the core draws them.
export type GoalMeActions = Readonly<Record<string, unknown>>;
export type GoalJournal = Readonly<Record<string, unknown>>;
export type GoalConnections = Readonly<Record<string, unknown>>;
