// Move the date: three chips of more time, or any date after the start.
import { useId, useMemo, useState } from 'react';
import { call } from '../../../core';
import type { MoveDateView } from '../../../core';
import { Dialog } from '../../../components';
import { toast, updateGoal } from '../../../plan';

export interface MoveDateDialogProps {
  readonly goalId: string;
  readonly onClose: () => void;
}

function moveDateView(id: string, date: string | null): MoveDateView {
  const answer = call('views.moveDate', { id, date });
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export function MoveDateDialog({ goalId, onClose }: MoveDateDialogProps) {
  // The start the core proposes is read once, when the dialog opens.
  const [date, setDate] = useState(() => moveDateView(goalId, null).date);
  const view = useMemo(() => moveDateView(goalId, date), [goalId, date]);
  const ids = { field: useId(), note: useId() };

  const move = () => {
    if (view.toast === null) return;
    const moved = updateGoal(goalId, { endDate: date });
    if (!moved.ok) {
      toast(moved.error);
      return;
    }
    toast(view.toast, 'good');
    onClose();
  };

  return (
    <Dialog
      title={view.title}
      subtitle={view.subtitle}
      onClose={onClose}
      footer={
        <>
          <button type="button" className="btn" onClick={onClose}>
            Cancel
          </button>
          <button
            type="button"
            className="btn btn-primary"
            disabled={view.problem !== null}
            onClick={move}
          >
            Move the date
          </button>
        </>
      }
    >
      <div className="field">
        <span className="field-label">How much more time?</span>
        <div className="chips" role="group" aria-label="More time">
          {view.chips.map((chip) => (
            <button
              key={chip.label}
              type="button"
              className="chip chip-toggle"
              aria-pressed={chip.date === date}
              onClick={() => {
                setDate(chip.date);
              }}
            >
              {chip.label}
            </button>
          ))}
        </div>
      </div>
      <div className="field">
        <label className="field-label" htmlFor={ids.field}>
          New end date
        </label>
        <input
          id={ids.field}
          type="date"
          min={view.minDate}
          value={date}
          aria-invalid={view.problem !== null}
          aria-describedby={ids.note}
          onChange={(event) => {
            setDate(event.target.value);
          }}
        />
        <span id={ids.note} className={view.problem !== null ? 'goal-problem' : 'field-hint'}>
          {view.problem ?? view.hint}
        </span>
      </div>
    </Dialog>
  );
}
