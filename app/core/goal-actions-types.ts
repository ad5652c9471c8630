// The goal page's Me Actions, journal and connections sections, as the core draws them, and
// the methods of the Me Action dialog.
import type { ActionKind, DateString, Repeat, ScorecardId } from './plan-types';
import type { LevelName } from './scoring-types';

// A typed address as it opens: the whole address and the site it is on, without "www.".
export interface NormalisedLink {
  readonly href: string;
  readonly host: string;
}

export interface GoalMeActionRow {
  readonly id: string;
  readonly text: string;
  readonly kind: ActionKind;
  // A habit done for its current day or week; a task done.
  readonly checked: boolean;
  // The check box's accessible name.
  readonly checkName: string;
  // The edit button's accessible name.
  readonly editName: string;
  // "Every day. Done today", "Due tomorrow", "One time"...
  readonly line: string;
  readonly note: string | null;
  // Null when there is none or it does not read as a web address.
  readonly link: NormalisedLink | null;
  // A done task is struck through.
  readonly struck: boolean;
}

export interface GoalMeActions {
  readonly rows: readonly GoalMeActionRow[];
  // Starter steps for a new Me Action, at most six.
  readonly ideas: readonly string[];
}

export interface JournalMood {
  readonly level: LevelName;
  readonly word: string;
  // "Mood: Okay", the face's title.
  readonly title: string;
  // "Felt okay".
  readonly felt: string;
}

export interface GoalJournalEntry {
  readonly id: string;
  // "Today", "Yesterday" or "Mar 4".
  readonly day: string;
  readonly mood: JournalMood | null;
  readonly text: string;
  readonly link: NormalisedLink | null;
}

export interface GoalJournal {
  // Newest date first, and on one date the newest written first.
  readonly entries: readonly GoalJournalEntry[];
}

export interface HelpsChip {
  readonly id: string;
  readonly scorecardId: ScorecardId;
  readonly name: string;
  readonly pressed: boolean;
  // The goal's whole `helps` list once this chip is pressed.
  readonly next: readonly string[];
}

export interface HelpedByChip {
  readonly id: string;
  readonly scorecardId: ScorecardId;
  readonly name: string;
}

export interface GoalConnections {
  // Why no chips can be drawn ("Make this goal active to draw its arrows."), or null.
  readonly message: string | null;
  // The chips' group label: "Goals that {name} helps".
  readonly chipsLabel: string;
  // The other active goals, in plan order; empty while a message shows.
  readonly helps: readonly HelpsChip[];
  // Other active goals that list this one in their `helps`.
  readonly helpedBy: readonly HelpedByChip[];
  // The group-plan link, only when the goal carries one.
  readonly supports: { readonly weName: string; readonly goalName: string } | null;
}

// The Me Action dialog's fields as it holds them; an empty due date is none.
export interface MeActionFields {
  readonly text: string;
  readonly kind: ActionKind;
  readonly repeat: Repeat;
  // A date written YYYY-MM-DD, or empty for none.
  readonly dueDate: string;
  readonly link: string;
  readonly note: string;
}

export interface MeActionForm {
  readonly title: string;
  readonly subtitle: string;
  readonly adding: boolean;
  readonly fields: MeActionFields;
  // Empty when editing.
  readonly ideas: readonly string[];
}

// What saving writes: absent optional fields are null, so an edit removes them.
export interface MeActionRecord {
  readonly text: string;
  readonly kind: ActionKind;
  readonly repeat: Repeat | null;
  readonly dueDate: DateString | null;
  readonly link: string | null;
  readonly note: string | null;
}

export interface MeActionCheck {
  readonly problems: { readonly text: string | null; readonly link: string | null };
  // Null while there is a problem.
  readonly record: MeActionRecord | null;
}

export interface GoalActionsMethods {
  // Null when the goal, or the Me Action on that goal, is missing.
  'goalActions.form': {
    args: { goalId: string; actionId?: string };
    result: MeActionForm | null;
  };
  'goalActions.check': { args: { fields: MeActionFields }; result: MeActionCheck };
  'links.normalise': { args: { text: string }; result: NormalisedLink | null };
}
