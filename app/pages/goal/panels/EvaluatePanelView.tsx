// "Time to evaluate": the whole run in a sentence, a line per way to know, and the three ways
// on: done, more time, or Later.
import type { EvaluatePanel } from '../../../core';
import { addPoints, setGoalState, toast } from '../../../plan';
import { Face } from '../../../scoring';

export interface EvaluatePanelViewProps {
  readonly goalId: string;
  readonly panel: EvaluatePanel;
  readonly onMoreTime: () => void;
}

export function EvaluatePanelView({ goalId, panel, onMoreTime }: EvaluatePanelViewProps) {
  const actions = {
    done: () => {
      const done = setGoalState(goalId, 'done');
      if (!done.ok) {
        toast(done.error);
        return;
      }
      addPoints(panel.points.reason, panel.points.amount);
      toast(panel.doneToast, 'good');
    },
    moreTime: onMoreTime,
    later: () => {
      const later = setGoalState(goalId, 'later');
      if (!later.ok) {
        toast(later.error);
        return;
      }
      toast(panel.laterToast);
    },
  };
  return (
    <section className="tile goal-panel" aria-labelledby="goal-evaluate-heading">
      <header className="goal-panel-head">
        <h2 id="goal-evaluate-heading">{panel.heading}</h2>
      </header>
      <div className="goal-panel-summary">
        {panel.face !== null && <Face level={panel.face} size={40} />}
        <p>{panel.text}</p>
      </div>
      {panel.lines.length > 0 && (
        <ul className="goal-panel-lines" aria-label={panel.linesName}>
          {panel.lines.map((line, i) => (
            <li key={i}>{line}</li>
          ))}
        </ul>
      )}
      <ul className="goal-panel-rows">
        {panel.rows.map((row) => (
          <li key={row.action}>
            <button
              type="button"
              className={row.action === 'done' ? 'btn btn-primary btn-small' : 'btn btn-small'}
              onClick={actions[row.action]}
            >
              {row.button}
            </button>
            <span>{row.line}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
