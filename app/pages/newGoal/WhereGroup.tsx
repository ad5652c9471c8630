// "Where it lives": the scorecard, its area and the other scorecards the goal also counts in.
import { useId, type CSSProperties } from 'react';
import type { NewGoalCard } from '../../core';
import type { EffectiveScorecard } from '../../plan';
import { Term } from '../../glossary';

export interface WhereGroupProps {
  readonly card: NewGoalCard;
  readonly scorecards: readonly EffectiveScorecard[];
  readonly onCard: (card: NewGoalCard) => void;
  readonly onScorecard: (id: EffectiveScorecard['id']) => void;
}

function colours(id: string): CSSProperties {
  return {
    ['--chip-sc' as string]: `var(--sc-${id})`,
    ['--chip-sc-soft' as string]: `var(--sc-${id}-soft)`,
    color: `var(--sc-${id}-ink)`,
  };
}

export function WhereGroup({ card, scorecards, onCard, onScorecard }: WhereGroupProps) {
  const id = useId();
  const chosen = scorecards.find((s) => s.id === card.scorecardId);
  const others = scorecards.filter((s) => s.id !== card.scorecardId);
  return (
    <fieldset className="new-goal-group">
      <legend>Where it lives</legend>
      <div className="field">
        <span id={`${id}-sc`} className="field-label">
          <Term term="scorecard" />
        </span>
        <div className="chips" role="group" aria-labelledby={`${id}-sc`}>
          {scorecards.map((scorecard) => (
            <button
              key={scorecard.id}
              type="button"
              className="chip sc-chip"
              style={colours(scorecard.id)}
              aria-pressed={scorecard.id === card.scorecardId}
              onClick={() => {
                onScorecard(scorecard.id);
              }}
            >
              {scorecard.name}
            </button>
          ))}
        </div>
        {chosen !== undefined ? <span className="field-hint">{chosen.question}</span> : null}
      </div>
      <div className="field">
        <span id={`${id}-area`} className="field-label">
          <Term term="area" />
        </span>
        <div className="chips" role="group" aria-labelledby={`${id}-area`}>
          {(chosen?.areas ?? []).map((area) => (
            <button
              key={area}
              type="button"
              className="chip chip-toggle"
              aria-pressed={area === card.area}
              onClick={() => {
                onCard({ ...card, area });
              }}
            >
              {area}
            </button>
          ))}
        </div>
      </div>
      <div className="field">
        <span className="field-label" aria-hidden="true">
          Also counts in
        </span>
        <div className="chips" role="group" aria-label="Other scorecards this goal also counts in">
          {others.map((scorecard) => {
            const pressed = card.alsoIn.includes(scorecard.id);
            return (
              <button
                key={scorecard.id}
                type="button"
                className="chip sc-chip"
                style={colours(scorecard.id)}
                aria-pressed={pressed}
                onClick={() => {
                  onCard({
                    ...card,
                    alsoIn: pressed
                      ? card.alsoIn.filter((other) => other !== scorecard.id)
                      : [...card.alsoIn, scorecard.id],
                  });
                }}
              >
                {scorecard.name}
              </button>
            );
          })}
        </div>
      </div>
    </fieldset>
  );
}
