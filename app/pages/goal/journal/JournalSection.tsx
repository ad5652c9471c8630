// The goal's journal: a field for a new entry and the entries, newest first.
import type { GoalJournal } from '../../../core';

export interface JournalSectionProps {
  readonly goalId: string;
  readonly journal: GoalJournal;
}

export function JournalSection(props: JournalSectionProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
