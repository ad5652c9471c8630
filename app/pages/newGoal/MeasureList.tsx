// The card's ways to know: one numbered row each, its form open while it is being changed
// or while it still has a problem, and the list's own problem when no measure is effort.
import { MeasureForm } from '../../goals/measure';
import { Term } from '../../glossary';
import type { GoalCardState } from './useGoalCard';

export function MeasureList({ state }: { readonly state: GoalCardState }) {
  const { card, view, showProblems, openKeys } = state;
  const several = card.measures.length > 1;
  return (
    <fieldset className="new-goal-group">
      <legend>
        <Term term="measure" /> <span className="new-goal-needed">needed</span>
      </legend>
      <p className="field-hint">
        If it cannot be measured, it is not yet a goal. Pick a number to count and a target to aim
        for.
      </p>
      <ol className="new-goal-measures">
        {card.measures.map((value, index) => {
          const row = view.rows[index];
          if (row === undefined) return null;
          const clean = row.targetWords !== null;
          const open = openKeys.has(value.key) || !clean;
          return (
            <li key={value.key} className="new-goal-measure">
              <div className="new-goal-measure-head">
                <span className={value.role === 'do' ? 'chip new-goal-role-do' : 'chip'}>
                  <Term term={value.role === 'do' ? 'doing' : 'getting'} />
                </span>
                <span className="new-goal-measure-title">{row.title}</span>
                {clean ? (
                  <>
                    <span className="new-goal-measure-target">{row.targetWords}</span>
                    <button
                      type="button"
                      className="btn btn-quiet btn-small"
                      aria-expanded={open}
                      aria-label={`${open ? 'Close' : 'Change'} ${row.title}`}
                      onClick={() => {
                        state.toggleEditor(value.key);
                      }}
                    >
                      {open ? 'Close' : 'Change'}
                    </button>
                  </>
                ) : null}
                {several ? (
                  <button
                    type="button"
                    className="btn btn-quiet btn-small"
                    aria-label={`Remove ${row.title}`}
                    onClick={() => {
                      state.removeMeasure(value.key);
                    }}
                  >
                    Remove
                  </button>
                ) : null}
              </div>
              {open ? (
                <MeasureForm
                  value={value}
                  view={row.form}
                  endDate={view.endDate}
                  showErrors={showProblems}
                  onChange={(changed) => {
                    state.setCard({
                      ...card,
                      measures: card.measures.map((m) => (m.key === value.key ? changed : m)),
                    });
                  }}
                />
              ) : null}
            </li>
          );
        })}
      </ol>
      {showProblems && view.listProblem !== null ? (
        <p role="alert" className="new-goal-error" data-list-problem="">
          {view.listProblem}
        </p>
      ) : null}
      <button type="button" className="btn btn-quiet" onClick={state.addMeasure}>
        Add another way to know
      </button>
    </fieldset>
  );
}
