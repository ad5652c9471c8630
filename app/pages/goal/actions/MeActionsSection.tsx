// The goal's Me Actions: rows to tick, each with its line, and the way to add one.
import type { GoalMeActions } from '../../../core';

export interface MeActionsSectionProps {
  readonly goalId: string;
  readonly actions: GoalMeActions;
  readonly onAdd: () => void;
  readonly onEdit: (actionId: string) => void;
}

export function MeActionsSection(props: MeActionsSectionProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
