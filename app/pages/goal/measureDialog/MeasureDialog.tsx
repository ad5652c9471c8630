// Adds a way to know to the goal, or changes, lowers or removes one, with the measure form.
import { useEffect, useState } from 'react';
import { ConfirmTwiceButton, Dialog } from '../../../components';
import { call } from '../../../core';
import type { FormValue, MeasureDialogView } from '../../../core';
import { MeasureForm } from '../../../goals/measure';
import { addMeasure, removeMeasure, toast, updateMeasure } from '../../../plan';
import '../progress/progress.css';

export interface MeasureDialogProps {
  readonly goalId: string;
  // An existing measure to change; none to add one.
  readonly measureId?: string;
  // "Lower my target" from the adjust panel; else the dialog's own title.
  readonly title?: string;
  readonly onClose: () => void;
}

function dialogView(props: MeasureDialogProps): MeasureDialogView | null {
  const answer = call('views.measureDialog', {
    goalId: props.goalId,
    ...(props.measureId !== undefined && { measureId: props.measureId }),
    ...(props.title !== undefined && { title: props.title }),
  });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export function MeasureDialog(props: MeasureDialogProps) {
  // Read once: the form keeps its own working copy from here on.
  const [view] = useState(() => dialogView(props));
  const { onClose } = props;
  useEffect(() => {
    // A measure removed meanwhile leaves nothing to change.
    if (view === null) onClose();
  }, [view, onClose]);
  if (view === null) return null;
  return <MeasureDialogBody {...props} view={view} />;
}

interface BodyProps extends MeasureDialogProps {
  readonly view: MeasureDialogView;
}

function MeasureDialogBody({ goalId, measureId, onClose, view }: BodyProps) {
  const [value, setValue] = useState<FormValue>(view.start);
  const [showErrors, setShowErrors] = useState(false);

  function save(): void {
    setShowErrors(true);
    const made = call('measures.toSave', { value, changing: view.changing });
    if (!made.ok) throw new Error(made.error);
    const fields = made.value;
    // The form shows what is missing; nothing is saved until it is complete.
    if (fields === null) return;
    if (view.changing && measureId !== undefined) {
      const saved = updateMeasure(measureId, fields);
      if (!saved.ok) {
        toast(saved.error);
        return;
      }
      toast('Saved', 'good');
    } else if ('kind' in fields) {
      const added = addMeasure(goalId, fields);
      if (!added.ok) {
        toast(added.error);
        return;
      }
      toast('Added to this goal', 'good');
    }
    onClose();
  }

  function remove(): void {
    if (measureId === undefined) return;
    const removed = removeMeasure(measureId);
    if (!removed.ok) {
      toast(removed.error);
      return;
    }
    toast('Removed');
    onClose();
  }

  const removal = view.removal;
  const footer = (
    <>
      {removal !== null &&
        (removal.refused ? (
          <p className="measure-dialog-refusal">{removal.hint}</p>
        ) : (
          <ConfirmTwiceButton
            label={removal.label}
            confirmLabel={removal.confirmLabel}
            onConfirm={remove}
            className="btn btn-danger measure-dialog-remove"
          />
        ))}
      <button type="button" className="btn" onClick={onClose}>
        Cancel
      </button>
      <button type="button" className="btn btn-primary" onClick={save}>
        {view.saveLabel}
      </button>
    </>
  );

  return (
    <Dialog
      title={view.title}
      subtitle={view.subtitle}
      footer={footer}
      onClose={onClose}
      className="measure-dialog"
    >
      <MeasureForm
        value={value}
        onChange={setValue}
        showErrors={showErrors}
        endDate={view.endDate}
        lockKind={view.changing}
      />
      {view.hint !== null && <p className="field-hint measure-dialog-hint">{view.hint}</p>}
    </Dialog>
  );
}
