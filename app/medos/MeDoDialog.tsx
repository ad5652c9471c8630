// The one dialog that adds, edits or removes a Me Do, over whatever page is open. The core
// says where the fields start, what is wrong with them and what saving writes; the dialog
// holds what is typed until it is saved.
import { useId, useState } from 'react';
import type { MeDoForm, MeDoFormFields } from '../core';
import { ConfirmTwiceButton, Dialog, FormField, ScorecardChips, Stepper } from '../components';
import { glossaryByKey, Term } from '../glossary';
import {
  addMeDo,
  removeMeDo,
  toast,
  updateMeDo,
  usePlanStore,
  type MeDoFormRequest,
} from '../plan';
import { meDoCheck, meDoForm, meDoPriority, newMeDo, scorecardsWithGoal } from './meDoForm';
import './meDos.css';

export interface MeDoDialogProps {
  readonly request: MeDoFormRequest;
  readonly onClose: () => void;
}

export function MeDoDialog({ request, onClose }: MeDoDialogProps) {
  // The form is read once: the dialog keeps its own copy until it is saved.
  const [form] = useState(() => meDoForm(request));
  return <Opened form={form} onClose={onClose} />;
}

const optional = <span className="muted"> (optional)</span>;

function Opened({ form, onClose }: { readonly form: MeDoForm; readonly onClose: () => void }) {
  const id = useId();
  const business = usePlanStore((state) => state.data.settings.businessTerms);
  const [fields, setFields] = useState<MeDoFormFields>(form.fields);
  const [tried, setTried] = useState(false);
  const check = meDoCheck(fields);
  const itemProblem = tried ? check.problems.item : null;
  const datesProblem = tried ? check.problems.dates : null;

  function change(next: Partial<MeDoFormFields>): void {
    setFields({ ...fields, ...next });
  }

  function save(): void {
    setTried(true);
    if (check.focus !== null) {
      document.getElementById(`${id}-${check.focus}`)?.focus();
      return;
    }
    const saved = check.fields;
    if (saved === null) return;
    const done = form.id === null ? addMeDo(newMeDo(saved)) : updateMeDo(form.id, { ...saved });
    if (!done.ok) {
      toast(done.error);
      return;
    }
    if (form.id === null) toast('Me Do added', 'good');
    else toast('Me Do saved');
    onClose();
  }

  const onEnter = (event: React.KeyboardEvent<HTMLInputElement>) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    save();
  };

  const footer = (
    <>
      {form.id !== null && (
        <ConfirmTwiceButton
          label="Remove"
          confirmLabel="Tap again to remove"
          onConfirm={() => {
            const removed = removeMeDo(form.id ?? '');
            if (!removed.ok) {
              toast(removed.error);
              return;
            }
            toast('Me Do removed');
            onClose();
          }}
        />
      )}
      <span className="me-do-spacer" />
      <button type="button" className="btn" onClick={onClose}>
        Cancel
      </button>
      <button type="button" className="btn btn-primary" onClick={save}>
        Save Me Do
      </button>
    </>
  );

  const { goalChoice } = form;
  return (
    <Dialog title={form.title} subtitle={form.line} footer={footer} onClose={onClose}>
      <div className="me-do-form">
        <FormField label="To do for me" htmlFor={`${id}-item`}>
          <input
            id={`${id}-item`}
            type="text"
            maxLength={form.itemLimit}
            autoComplete="off"
            placeholder="Order the crib"
            aria-invalid={itemProblem !== null}
            aria-describedby={itemProblem !== null ? `${id}-item-problem` : undefined}
            value={fields.item}
            onChange={(event) => {
              change({ item: event.target.value });
            }}
            onKeyDown={onEnter}
          />
          {itemProblem !== null && (
            <p id={`${id}-item-problem`} className="field-problem" role="alert">
              {itemProblem}
            </p>
          )}
        </FormField>
        <FormField label={<>Details {optional}</>} htmlFor={`${id}-description`}>
          <textarea
            id={`${id}-description`}
            rows={2}
            placeholder="Anything that helps you get it done"
            value={fields.description}
            onChange={(event) => {
              change({ description: event.target.value });
            }}
          />
        </FormField>
        <div className="me-do-dates">
          <FormField label="Start date" htmlFor={`${id}-start`}>
            <input
              id={`${id}-start`}
              type="date"
              value={fields.start}
              onChange={(event) => {
                change({ start: event.target.value });
              }}
            />
          </FormField>
          <FormField label="Due date" htmlFor={`${id}-due`}>
            <input
              id={`${id}-due`}
              type="date"
              aria-invalid={datesProblem !== null}
              aria-describedby={datesProblem !== null ? `${id}-dates-problem` : undefined}
              value={fields.due}
              onChange={(event) => {
                change({ due: event.target.value });
              }}
            />
          </FormField>
        </div>
        {datesProblem !== null && (
          <p id={`${id}-dates-problem`} className="field-problem" role="alert">
            {datesProblem}
          </p>
        )}
        <FormField label="Priority" hint="1 is low, 10 is high">
          <Stepper
            label="Priority"
            value={fields.priority}
            min={1}
            max={10}
            step={1}
            onChange={(value) => {
              change({ priority: meDoPriority(value) });
            }}
          />
        </FormField>
        <FormField
          label={
            <>
              Which Me is it for?
              {business && ` (${glossaryByKey.scorecard.business})`}
            </>
          }
          hint="Pick up to four. This is what ties a Me Do to your plan."
        >
          <ScorecardChips
            value={fields.scorecards}
            max={form.mostScorecards}
            onChange={(scorecards) => {
              change({ scorecards });
            }}
          />
        </FormField>
        <FormField
          label={
            <>
              <Term term="goal" />
              {optional}
            </>
          }
          htmlFor={`${id}-goal`}
          hint={goalChoice.hint ?? undefined}
        >
          <select
            id={`${id}-goal`}
            value={fields.goalId}
            onChange={(event) => {
              const next = { ...fields, goalId: event.target.value };
              setFields({ ...next, scorecards: [...scorecardsWithGoal(next)] });
            }}
          >
            <option value="">{goalChoice.none}</option>
            {goalChoice.kept !== null && (
              <option value={goalChoice.kept.id}>{goalChoice.kept.name}</option>
            )}
            {goalChoice.groups.map((group) => (
              <optgroup key={group.scorecardId} label={group.name}>
                {group.goals.map((goal) => (
                  <option key={goal.id} value={goal.id}>
                    {goal.name}
                  </option>
                ))}
              </optgroup>
            ))}
          </select>
        </FormField>
        <FormField label="Why it matters" htmlFor={`${id}-motivation`}>
          <input
            id={`${id}-motivation`}
            type="text"
            autoComplete="off"
            placeholder="A safe place for the baby to sleep"
            value={fields.motivation}
            onChange={(event) => {
              change({ motivation: event.target.value });
            }}
            onKeyDown={onEnter}
          />
        </FormField>
        <FormField label="If I don't do it" htmlFor={`${id}-ifNot`}>
          <input
            id={`${id}-ifNot`}
            type="text"
            autoComplete="off"
            placeholder="We are scrambling the week she arrives"
            value={fields.ifNot}
            onChange={(event) => {
              change({ ifNot: event.target.value });
            }}
            onKeyDown={onEnter}
          />
        </FormField>
      </div>
    </Dialog>
  );
}
