// One goal on "Borrow goals": what it asks for, how it is measured and for how long, and the
// person's two answers to it: how well it fits, and whether to keep it. The core draws every
// word of the goal; the card only lays it out and passes the answers back to the run.
import { useId } from 'react';
import { Check, Plus, Sparkles } from 'lucide-react';
import { FacePicker } from '../../../components';
import type { GoalCard as GoalCardView } from '../../../core';
import { Term } from '../../../glossary';
import type { Act } from './useFlow';

// The fit faces, from 1 (lowest) to 5.
const fitWords: readonly string[] = ['Not me', 'A little', 'Partly', 'Mostly', 'That is me'];

export interface GoalCardProps {
  readonly card: GoalCardView;
  readonly act: Act;
}

export function GoalCard({ card, act }: GoalCardProps) {
  const headingId = useId();
  return (
    <article
      className={card.kept ? 'borrow-card borrow-card-kept' : 'borrow-card'}
      aria-labelledby={headingId}
    >
      <div className="borrow-card-top">
        <span className="chip borrow-area">{card.area}</span>
        {card.kept ? (
          <span className="borrow-kept-mark" aria-hidden="true">
            <Check size={16} strokeWidth={3} />
          </span>
        ) : null}
      </div>
      <h3 id={headingId} className="borrow-card-name">
        {card.name}
      </h3>
      {card.caption !== null ? (
        <p className="borrow-caption">
          <Sparkles size={16} aria-hidden />
          <span>{card.caption}</span>
        </p>
      ) : null}
      <dl className="borrow-facts">
        <div>
          <dt>What I want to do</dt>
          <dd>{card.want}</dd>
        </div>
        {card.measure !== null ? (
          <div>
            <dt>
              <Term term="measure" explain />
            </dt>
            <dd>{card.measure}</dd>
          </div>
        ) : null}
        <div className="borrow-fact-inline">
          <dt>
            <Term term="evaluate" explain />
          </dt>
          <dd>{card.evaluateOver}</dd>
        </div>
      </dl>
      <div className="borrow-card-foot">
        <p className="borrow-fit-question" aria-hidden="true">
          How much does this fit me?
        </p>
        <div className="borrow-card-answers">
          <FacePicker
            value={card.rating}
            onChange={(rating) => {
              act('start.pick', { pickKey: card.key, rating });
            }}
            label={card.fitLabel}
            words={fitWords}
            size={28}
          />
          <button
            type="button"
            className={
              card.kept ? 'btn btn-small btn-primary borrow-keep' : 'btn btn-small borrow-keep'
            }
            aria-pressed={card.kept}
            aria-describedby={headingId}
            onClick={() => {
              act('start.pick', { pickKey: card.key, kept: !card.kept });
            }}
          >
            {card.kept ? <Check size={16} aria-hidden /> : <Plus size={16} aria-hidden />}
            {card.kept ? 'Kept' : 'Keep'}
          </button>
        </div>
      </div>
    </article>
  );
}
