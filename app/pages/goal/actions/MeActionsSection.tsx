// The goal's Me Actions: rows to tick, each with its line, and the way to add one.
import { Pencil } from 'lucide-react';
import type { GoalMeActionRow, GoalMeActions } from '../../../core';
import { CheckBox } from '../../../components';
import { glossaryByKey } from '../../../glossary';
import { toggleActionDone, usePlanStore } from '../../../plan';
import { LinkHost } from './LinkHost';
import './actions.css';

export interface MeActionsSectionProps {
  readonly goalId: string;
  readonly actions: GoalMeActions;
  readonly onAdd: () => void;
  readonly onEdit: (actionId: string) => void;
}

function Row({
  row,
  onEdit,
}: {
  readonly row: GoalMeActionRow;
  readonly onEdit: (actionId: string) => void;
}) {
  return (
    <li className={row.struck ? 'me-action is-done' : 'me-action'}>
      <CheckBox
        checked={row.checked}
        label={row.checkName}
        onChange={() => {
          toggleActionDone(row.id);
        }}
      />
      <div className="me-action-main">
        <p className="me-action-text">{row.struck ? <s>{row.text}</s> : row.text}</p>
        <p className="me-action-line">{row.line}</p>
        {row.note !== null && <p className="me-action-note">{row.note}</p>}
        <LinkHost link={row.link} />
      </div>
      <button
        type="button"
        className="icon-btn"
        aria-label={row.editName}
        onClick={() => {
          onEdit(row.id);
        }}
      >
        <Pencil aria-hidden="true" size={16} />
      </button>
    </li>
  );
}

export function MeActionsSection({ actions, onAdd, onEdit }: MeActionsSectionProps) {
  const businessTerms = usePlanStore((state) => state.data.settings.businessTerms);
  const add = (
    <button type="button" className="btn btn-quiet" onClick={onAdd}>
      Add a Me Action
    </button>
  );
  return (
    <section className="goal-section me-actions" aria-labelledby="goal-me-actions-heading">
      <h2 id="goal-me-actions-heading">
        Me Actions
        {businessTerms && (
          <span className="term-business"> ({glossaryByKey.action.business}s)</span>
        )}
      </h2>
      {actions.rows.length === 0 ? (
        <div className="empty-state">
          <h3>Add your first Me Action</h3>
          <p>
            One small step makes a goal easier to start: a habit to repeat or a task to do once.
          </p>
          <button type="button" className="btn btn-primary" onClick={onAdd}>
            Add a Me Action
          </button>
        </div>
      ) : (
        <>
          <ul className="me-action-list">
            {actions.rows.map((row) => (
              <Row key={row.id} row={row} onEdit={onEdit} />
            ))}
          </ul>
          {add}
        </>
      )}
    </section>
  );
}
