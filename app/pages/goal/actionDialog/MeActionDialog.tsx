// Adds a Me Action to the goal, or changes or removes one. The core says where the fields
// start, what is wrong with them and what saving writes; the dialog holds what is typed.
import { useEffect, useId, useState } from 'react';
import type { MeActionFields, MeActionForm } from '../../../core';
import { ConfirmTwiceButton, Dialog, FormField, Segmented } from '../../../components';
import { addAction, removeAction, toast, updateAction } from '../../../plan';
import type { ActionKind, Repeat } from '../../../plan';
import { meActionCheck, meActionForm, newMeAction } from './meActionForm';
import '../actions/actions.css';

export interface MeActionDialogProps {
  readonly goalId: string;
  // An existing Me Action to change; none to add one.
  readonly actionId?: string;
  readonly onClose: () => void;
}

const kinds = [
  { value: 'task', label: 'A one-time task' },
  { value: 'habit', label: 'A habit I repeat' },
] as const satisfies readonly { value: ActionKind; label: string }[];

const repeats = [
  { value: 'daily', label: 'Every day' },
  { value: 'weekly', label: 'Every week' },
] as const satisfies readonly { value: Repeat; label: string }[];

export function MeActionDialog({ goalId, actionId, onClose }: MeActionDialogProps) {
  const [form] = useState(() => meActionForm(goalId, actionId));
  // A Me Action removed elsewhere while the dialog was opening leaves nothing to edit.
  useEffect(() => {
    if (form === null) onClose();
  }, [form, onClose]);
  if (form === null) return null;
  return <Opened form={form} goalId={goalId} actionId={actionId} onClose={onClose} />;
}

function Problem({ id, text }: { readonly id: string; readonly text: string | null }) {
  if (text === null) return null;
  return (
    <p id={id} className="me-action-problem">
      {text}
    </p>
  );
}

interface OpenedProps {
  readonly form: MeActionForm;
  readonly goalId: string;
  readonly actionId: string | undefined;
  readonly onClose: () => void;
}

function Opened({ form, goalId, actionId, onClose }: OpenedProps) {
  const id = useId();
  const [fields, setFields] = useState<MeActionFields>(form.fields);
  const [showProblems, setShowProblems] = useState(false);
  const check = meActionCheck(fields);
  const textProblem = showProblems ? check.problems.text : null;
  const linkProblem = showProblems ? check.problems.link : null;

  function change(next: Partial<MeActionFields>): void {
    setFields({ ...fields, ...next });
  }

  function save(): void {
    setShowProblems(true);
    const record = check.record;
    if (record === null) return;
    const saved =
      actionId === undefined
        ? addAction(goalId, newMeAction(record))
        : updateAction(actionId, record);
    if (!saved.ok) {
      toast(saved.error);
      return;
    }
    toast(actionId === undefined ? 'Me Action added' : 'Saved', 'good');
    onClose();
  }

  const footer = (
    <>
      {actionId !== undefined && (
        <ConfirmTwiceButton
          label="Remove"
          confirmLabel="Remove this Me Action"
          onConfirm={() => {
            const removed = removeAction(actionId);
            if (!removed.ok) {
              toast(removed.error);
              return;
            }
            toast('Me Action removed');
            onClose();
          }}
        />
      )}
      <button type="button" className="btn" onClick={onClose}>
        Cancel
      </button>
      <button type="button" className="btn btn-primary" onClick={save}>
        {form.adding ? 'Add Me Action' : 'Save changes'}
      </button>
    </>
  );

  return (
    <Dialog title={form.title} subtitle={form.subtitle} footer={footer} onClose={onClose}>
      <div className="me-action-form">
        <FormField label="What will I do?" htmlFor={`${id}-text`}>
          <input
            id={`${id}-text`}
            type="text"
            maxLength={120}
            autoComplete="off"
            placeholder="A small, clear step"
            aria-invalid={textProblem !== null}
            aria-describedby={textProblem !== null ? `${id}-text-problem` : undefined}
            value={fields.text}
            onChange={(event) => {
              change({ text: event.target.value });
            }}
            onKeyDown={(event) => {
              if (event.key !== 'Enter') return;
              event.preventDefault();
              save();
            }}
          />
          <Problem id={`${id}-text-problem`} text={textProblem} />
        </FormField>
        {form.adding && form.ideas.length > 0 && (
          <FormField label="Ideas for this goal">
            <div role="group" aria-label="Ideas for this goal" className="chips">
              {form.ideas.map((idea) => (
                <button
                  key={idea}
                  type="button"
                  className="chip chip-toggle"
                  aria-pressed={fields.text === idea}
                  onClick={() => {
                    change({ text: idea });
                  }}
                >
                  {idea}
                </button>
              ))}
            </div>
          </FormField>
        )}
        <FormField label="What kind of step is it?">
          <Segmented
            label="A one-time task or a habit"
            options={kinds}
            value={fields.kind}
            onChange={(kind) => {
              change({ kind });
            }}
          />
        </FormField>
        {fields.kind === 'habit' ? (
          <FormField label="How often?">
            <Segmented
              label="How often the habit repeats"
              options={repeats}
              value={fields.repeat}
              onChange={(repeat) => {
                change({ repeat });
              }}
            />
          </FormField>
        ) : (
          <FormField label="Due date, if it has one" htmlFor={`${id}-due`}>
            <input
              id={`${id}-due`}
              type="date"
              value={fields.dueDate}
              onChange={(event) => {
                change({ dueDate: event.target.value });
              }}
            />
          </FormField>
        )}
        <FormField label="Link, if it helps" htmlFor={`${id}-link`}>
          <input
            id={`${id}-link`}
            type="text"
            inputMode="url"
            autoCapitalize="off"
            autoCorrect="off"
            spellCheck={false}
            autoComplete="off"
            placeholder="A page, a video or a booking form"
            aria-invalid={linkProblem !== null}
            aria-describedby={linkProblem !== null ? `${id}-link-problem` : undefined}
            value={fields.link}
            onChange={(event) => {
              change({ link: event.target.value });
            }}
          />
          <Problem id={`${id}-link-problem`} text={linkProblem} />
        </FormField>
        <FormField label="Note, if it helps" htmlFor={`${id}-note`}>
          <input
            id={`${id}-note`}
            type="text"
            maxLength={160}
            autoComplete="off"
            value={fields.note}
            onChange={(event) => {
              change({ note: event.target.value });
            }}
          />
        </FormField>
      </div>
    </Dialog>
  );
}
