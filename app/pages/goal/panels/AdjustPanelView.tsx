// "Adjust the route": the waiting course correction's options to approve, or three changes
// the person can make by hand.
import type { AdjustAction, AdjustPanel } from '../../../core';
import { decideProposal, toast } from '../../../plan';

export interface AdjustPanelViewProps {
  readonly panel: AdjustPanel;
  readonly on: Readonly<Record<AdjustAction, () => void>>;
}

export function AdjustPanelView({ panel, on }: AdjustPanelViewProps) {
  const { proposal } = panel;
  return (
    <section className="tile goal-panel" aria-labelledby="goal-adjust-heading">
      <header className="goal-panel-head">
        <h2 id="goal-adjust-heading">{panel.heading}</h2>
        {proposal !== null && <span className="chip goal-panel-chip">{proposal.chip}</span>}
      </header>
      <p>{panel.text}</p>
      {proposal !== null ? (
        <>
          <ul className="goal-panel-rows">
            {proposal.options.map((option) => (
              <li key={option.id}>
                <div className="goal-panel-row-words">
                  <strong>{option.label}</strong>
                  {option.description !== null && <span>{option.description}</span>}
                </div>
                <button
                  type="button"
                  className="btn btn-primary btn-small"
                  aria-label={`Approve: ${option.label}`}
                  onClick={() => {
                    const decided = decideProposal(proposal.id, option.id);
                    if (!decided.ok) {
                      toast(decided.error);
                      return;
                    }
                    if (decided.value === 'stale') toast(proposal.staleToast);
                    else toast(option.toast, 'good');
                  }}
                >
                  Approve
                </button>
              </li>
            ))}
          </ul>
          <footer className="goal-panel-foot">
            <span className="muted">{proposal.foot}</span>
            <button
              type="button"
              className="btn btn-quiet btn-small"
              onClick={() => {
                const decided = decideProposal(proposal.id);
                if (!decided.ok) {
                  toast(decided.error);
                  return;
                }
                toast(proposal.dismissToast);
              }}
            >
              Dismiss
            </button>
          </footer>
        </>
      ) : (
        <ul className="goal-panel-rows">
          {panel.rows.map((row) => (
            <li key={row.action}>
              <button type="button" className="btn btn-small" onClick={on[row.action]}>
                {row.button}
              </button>
              <span>{row.line}</span>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}
