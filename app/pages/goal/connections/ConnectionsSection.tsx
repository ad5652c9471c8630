// How the goal connects: the goals it helps, those that help it, and the map.
import { useId } from 'react';
import type { GoalConnections } from '../../../core';
import { Term } from '../../../glossary';
import { navigate, setGoalHelps, setGoalSupports, toast } from '../../../plan';
import { ScorecardGoalChip } from './ScorecardGoalChip';
import '../../../components/controls.css';
import '../actions/actions.css';

export interface ConnectionsSectionProps {
  readonly goalId: string;
  readonly connections: GoalConnections;
}

function reportFailure(result: { ok: true } | { ok: false; error: string }): void {
  if (!result.ok) toast(result.error);
}

export function ConnectionsSection({ goalId, connections }: ConnectionsSectionProps) {
  const id = useId();
  return (
    <section className="goal-section goal-connections" aria-labelledby={`${id}-heading`}>
      <h2 id={`${id}-heading`}>
        <Term term="map" />
      </h2>
      <p className="goal-connections-line">
        <Term term="helps" explain lower />: pick the goals this one moves along. The arrows say why
        it is here; nothing is scored from them.
      </p>
      <h3 className="goal-connections-sub">This goal helps</h3>
      {connections.message !== null ? (
        <p className="muted">{connections.message}</p>
      ) : (
        <div role="group" aria-label={connections.chipsLabel} className="chips sc-chips">
          {connections.helps.map((chip) => (
            <ScorecardGoalChip
              key={chip.id}
              scorecardId={chip.scorecardId}
              pressed={chip.pressed}
              onClick={() => {
                reportFailure(setGoalHelps(goalId, chip.next));
              }}
            >
              {chip.name}
            </ScorecardGoalChip>
          ))}
        </div>
      )}
      {connections.helpedBy.length > 0 && (
        <>
          <h3 className="goal-connections-sub">Helped by</h3>
          <div className="chips sc-chips">
            {connections.helpedBy.map((chip) => (
              <ScorecardGoalChip
                key={chip.id}
                scorecardId={chip.scorecardId}
                onClick={() => {
                  navigate('goal', chip.id);
                }}
              >
                {chip.name}
              </ScorecardGoalChip>
            ))}
          </div>
        </>
      )}
      {connections.supports !== null && (
        <div className="goal-supports">
          <h3 className="goal-connections-sub">
            <Term term="supports" explain />
          </h3>
          <p className="goal-supports-link">
            <span className="chip">
              {connections.supports.weName}: {connections.supports.goalName}
            </span>
            <button
              type="button"
              className="btn btn-quiet btn-small"
              onClick={() => {
                reportFailure(setGoalSupports(goalId, null));
              }}
            >
              Unlink
            </button>
          </p>
          <p className="muted">
            You are not in that Grovika now. The link stays until you unlink it.
          </p>
        </div>
      )}
      <button
        type="button"
        className="btn btn-quiet"
        onClick={() => {
          navigate('map');
        }}
      >
        Open the map
      </button>
    </section>
  );
}
