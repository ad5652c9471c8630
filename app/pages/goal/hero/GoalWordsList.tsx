// The goal in its own words: what I want to do, my why and the check-in rhythm.
import type { GoalWords } from '../../../core';
import { Term } from '../../../glossary';

export interface GoalWordsListProps {
  readonly words: GoalWords;
  readonly onAddWhy: () => void;
}

export function GoalWordsList({ words, onAddWhy }: GoalWordsListProps) {
  return (
    <dl className="goal-words">
      <div>
        <dt>What I want to do</dt>
        <dd>{words.want ?? <span className="muted">Not written yet.</span>}</dd>
      </div>
      <div>
        <dt>
          <Term term="why" explain />
        </dt>
        <dd>
          {words.why ?? (
            <button type="button" className="btn btn-quiet btn-small" onClick={onAddWhy}>
              Add my why
            </button>
          )}
        </dd>
      </div>
      <div>
        <dt>
          <Term term="checkin" />
        </dt>
        <dd>{words.checkIn}</dd>
      </div>
    </dl>
  );
}
