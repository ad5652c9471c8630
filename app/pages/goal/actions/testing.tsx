// For the goal page's Me Actions, journal and connections tests: each section drawn from the
// core's answer for the goal, as the page draws it, so a store action redraws it.
import { useGoalPage } from '../useGoalPage';
import { ConnectionsSection } from '../connections/ConnectionsSection';
import { JournalSection } from '../journal/JournalSection';
import { MeActionsSection } from './MeActionsSection';

export function ActionsOf({
  goalId,
  onAdd = () => undefined,
  onEdit = () => undefined,
}: {
  readonly goalId: string;
  readonly onAdd?: () => void;
  readonly onEdit?: (id: string) => void;
}) {
  const answer = useGoalPage(goalId);
  if (answer === null) return null;
  return (
    <MeActionsSection goalId={goalId} actions={answer.actions} onAdd={onAdd} onEdit={onEdit} />
  );
}

export function JournalOf({ goalId }: { readonly goalId: string }) {
  const answer = useGoalPage(goalId);
  return answer === null ? null : <JournalSection goalId={goalId} journal={answer.journal} />;
}

export function ConnectionsOf({ goalId }: { readonly goalId: string }) {
  const answer = useGoalPage(goalId);
  return answer === null ? null : (
    <ConnectionsSection goalId={goalId} connections={answer.connections} />
  );
}
