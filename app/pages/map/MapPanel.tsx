// The side panel of the picked goal: where it lives, the goals it helps (chips that set the
// links when the board may change them), the goals that help it, and its group-plan link.
import { useId, type Ref } from 'react';
import type { MapNode } from '../../core';
import { Term } from '../../glossary';
import { ScorecardGoalChip, scorecardChipStyle } from '../goal/connections/ScorecardGoalChip';

export interface MapPanelProps {
  readonly node: MapNode;
  // Every active goal by id, to name the ones this goal helps.
  readonly nodes: ReadonlyMap<string, MapNode>;
  readonly onClose: () => void;
  readonly onPick: (id: string) => void;
  readonly onToggleHelp?: (goalId: string, helps: readonly string[]) => void;
  readonly onOpenGoal?: (goalId: string) => void;
  readonly closeRef?: Ref<HTMLButtonElement>;
}

function HelpsList({ node, nodes, onToggleHelp }: Omit<MapPanelProps, 'onClose' | 'onPick'>) {
  const { panel } = node;
  if (onToggleHelp === undefined) {
    const helped = node.helps.flatMap((id) => nodes.get(id) ?? []);
    if (helped.length === 0) return <p className="muted">None yet.</p>;
    return (
      <ul className="chips sc-chips map-plain-chips">
        {helped.map((other) => (
          <li key={other.id} className="chip sc-chip" style={scorecardChipStyle(other.scorecardId)}>
            {other.name}
          </li>
        ))}
      </ul>
    );
  }
  if (panel.message !== null) return <p className="muted">{panel.message}</p>;
  return (
    <div role="group" aria-label={panel.chipsLabel} className="chips sc-chips">
      {panel.helps.map((chip) => (
        <ScorecardGoalChip
          key={chip.id}
          scorecardId={chip.scorecardId}
          pressed={chip.pressed}
          onClick={() => {
            onToggleHelp(node.id, chip.next);
          }}
        >
          {chip.name}
        </ScorecardGoalChip>
      ))}
    </div>
  );
}

export function MapPanel(props: MapPanelProps) {
  const { node, onClose, onPick, onOpenGoal, onToggleHelp, closeRef } = props;
  const titleId = useId();
  const { panel } = node;
  return (
    <section
      className="tile map-panel"
      aria-labelledby={titleId}
      onKeyDown={(event) => {
        // A glossary bubble open inside takes its own Escape first.
        if (event.key !== 'Escape' || event.defaultPrevented) return;
        event.preventDefault();
        onClose();
      }}
    >
      <div className="map-panel-head">
        <h2 id={titleId}>{node.name}</h2>
        <button ref={closeRef} type="button" className="btn btn-quiet btn-small" onClick={onClose}>
          Close
        </button>
      </div>
      <p className="map-panel-line">
        {panel.lead}
        <Term term="helps" explain lower />
        {onToggleHelp === undefined
          ? ': the goals this one moves along.'
          : ': pick the goals this one moves along.'}
      </p>
      <h3 className="map-panel-sub">This goal helps</h3>
      <HelpsList {...props} />
      {panel.helpedBy.length > 0 && (
        <>
          <h3 className="map-panel-sub">Helped by</h3>
          <div className="chips sc-chips">
            {panel.helpedBy.map((chip) => (
              <ScorecardGoalChip
                key={chip.id}
                scorecardId={chip.scorecardId}
                onClick={() => {
                  onPick(chip.id);
                }}
              >
                {chip.name}
              </ScorecardGoalChip>
            ))}
          </div>
        </>
      )}
      {node.supports !== null && (
        <p className="map-panel-supports">
          <Term term="supports" explain /> {node.supports.text}
        </p>
      )}
      {onOpenGoal !== undefined && (
        <button
          type="button"
          className="btn btn-primary map-panel-open"
          onClick={() => {
            onOpenGoal(node.id);
          }}
        >
          Open the goal
        </button>
      )}
    </section>
  );
}
