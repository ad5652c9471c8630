// "Is it SMART?": the five letters, checked by the core on every change of the card.
import { Check, Circle } from 'lucide-react';
import { useId } from 'react';
import type { GoalCardView } from '../../core';
import { Term } from '../../glossary';

export function SmartSection({ smart }: { readonly smart: GoalCardView['smart'] }) {
  const id = useId();
  return (
    <section className="tile new-goal-smart" aria-labelledby={`${id}-title`}>
      <div className="new-goal-smart-head">
        <h2 id={`${id}-title`}>
          <Term term="smart" explain />
        </h2>
        <span className="chip new-goal-score" aria-live="polite">
          {smart.score} of 5
        </span>
      </div>
      <p className="new-goal-summary">{smart.summary}</p>
      <ol className="new-goal-letters">
        {smart.letters.map((letter) => (
          <li key={letter.letter} className={letter.met ? 'is-met' : undefined}>
            <span className="new-goal-mark" aria-hidden="true">
              {letter.met ? <Check size={16} strokeWidth={3} /> : <Circle size={16} />}
            </span>
            <span className="new-goal-letter" aria-hidden="true">
              {letter.letter}
            </span>
            <span className="new-goal-letter-words">
              <strong>{letter.word}</strong>
              <span className="sr-only">{letter.met ? ', yes: ' : ', not yet: '}</span>{' '}
              <span className="new-goal-letter-text">{letter.text}</span>
            </span>
          </li>
        ))}
      </ol>
    </section>
  );
}
