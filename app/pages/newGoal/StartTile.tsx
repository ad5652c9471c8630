// The three ways in: a sentence the core drafts the whole card from, an example to start the
// sentence, or a goal picked from the library.
import { useId, useState } from 'react';

export interface StartTileProps {
  readonly examples: readonly string[];
  // False when the sentence holds no words, and nothing was drafted.
  readonly onDraft: (sentence: string) => boolean;
  readonly onOpenLibrary: () => void;
}

export function StartTile({ examples, onDraft, onOpenLibrary }: StartTileProps) {
  const id = useId();
  const [sentence, setSentence] = useState('');
  const [empty, setEmpty] = useState(false);
  const draft = () => {
    setEmpty(!onDraft(sentence));
  };
  return (
    <section className="tile new-goal-start" aria-label="Start from a sentence or the library">
      <label className="new-goal-say" htmlFor={`${id}-sentence`}>
        Say it in a sentence
      </label>
      <p className="new-goal-muted">
        Ostrel drafts the whole card from it: a way to know, a target, an end date and a first step.
      </p>
      <div className="new-goal-sentence">
        <input
          id={`${id}-sentence`}
          type="text"
          className="new-goal-sentence-field"
          maxLength={240}
          placeholder="I want to..."
          autoComplete="off"
          aria-invalid={empty}
          aria-describedby={empty ? `${id}-empty` : undefined}
          value={sentence}
          onChange={(event) => {
            setSentence(event.target.value);
            if (event.target.value !== '') setEmpty(false);
          }}
          onKeyDown={(event) => {
            if (event.key !== 'Enter') return;
            event.preventDefault();
            draft();
          }}
        />
        <button type="button" className="btn btn-primary" onClick={draft}>
          Draft it
        </button>
      </div>
      {empty ? (
        <p id={`${id}-empty`} className="new-goal-error">
          Type what you want to do first, like &quot;I want to walk more&quot;.
        </p>
      ) : null}
      <div className="new-goal-examples">
        <span id={`${id}-examples`} className="new-goal-muted">
          Examples to try
        </span>
        <div className="chips" role="group" aria-labelledby={`${id}-examples`}>
          {examples.map((example) => (
            <button
              key={example}
              type="button"
              className="chip"
              onClick={() => {
                setSentence(example);
                setEmpty(false);
              }}
            >
              {example}
            </button>
          ))}
        </div>
      </div>
      <button type="button" className="btn" onClick={onOpenLibrary}>
        Pick from the library
      </button>
    </section>
  );
}
