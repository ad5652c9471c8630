// Adds a way to know to the goal, or changes, lowers or removes one.
export interface MeasureDialogProps {
  readonly goalId: string;
  // An existing measure to change; none to add one.
  readonly measureId?: string;
  // "Lower my target" from the adjust panel; else the dialog's own title.
  readonly title?: string;
  readonly onClose: () => void;
}

export function MeasureDialog(props: MeasureDialogProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
