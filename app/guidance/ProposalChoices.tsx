// A card's options: a radio choice per option with what it does, the one option's effect, or
// the sentence saying nothing fits any more.
import { useId } from 'react';
import type { ProposalCardAnswer } from '../core';

export interface ProposalChoicesProps {
  readonly card: ProposalCardAnswer;
  readonly selected: string | null;
  readonly onSelect: (optionId: string) => void;
}

export function ProposalChoices({ card, selected, onSelect }: ProposalChoicesProps) {
  const group = useId();
  if (card.noFit !== null) return <p className="proposal-nofit">{card.noFit}</p>;
  if (card.choose !== null) {
    return (
      <fieldset className="proposal-choices">
        <legend>{card.choose}</legend>
        {card.options.map((option) => {
          const labelId = `${group}-${option.id}-label`;
          const effectId = `${group}-${option.id}-effect`;
          return (
            <label
              key={option.id}
              className={
                option.id === selected ? 'proposal-choice proposal-choice-on' : 'proposal-choice'
              }
            >
              <input
                type="radio"
                name={group}
                value={option.id}
                checked={option.id === selected}
                aria-labelledby={labelId}
                aria-describedby={effectId}
                onChange={() => {
                  onSelect(option.id);
                }}
              />
              <span className="proposal-choice-words">
                <span id={labelId} className="proposal-choice-label">
                  {option.label}
                  {option.chip !== null && (
                    <>
                      {' '}
                      <span className="chip proposal-suggested">{option.chip}</span>
                    </>
                  )}
                </span>
                <span id={effectId} className="proposal-effect">
                  {option.effect}
                </span>
              </span>
            </label>
          );
        })}
      </fieldset>
    );
  }
  const only = card.options[0];
  if (only === undefined) return null;
  return (
    <div className="proposal-single">
      {card.ifApprove !== null && <p className="proposal-if">{card.ifApprove}</p>}
      <p className="proposal-effect">{only.effect}</p>
    </div>
  );
}
