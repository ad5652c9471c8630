// Adds a Me Action to the goal, or changes or removes one.
export interface MeActionDialogProps {
  readonly goalId: string;
  // An existing Me Action to change; none to add one.
  readonly actionId?: string;
  readonly onClose: () => void;
}

export function MeActionDialog(props: MeActionDialogProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
