// The scorecard's head: the way back, its name and question, and "Add a goal" once it has goals.
import type { ScorecardPageAnswer } from '../../core';
import { navigate } from '../../plan';

export function ScorecardHead({
  answer,
  phone,
}: {
  readonly answer: ScorecardPageAnswer;
  readonly phone: boolean;
}) {
  return (
    <header className="sc-head">
      {/* The phone's top bar carries the way back. */}
      {!phone && (
        <button
          type="button"
          className="btn btn-quiet btn-small sc-back"
          onClick={() => {
            navigate('plans');
          }}
        >
          Tovrika
        </button>
      )}
      <div className="sc-head-row">
        <div>
          <h1 className="sc-name">
            {answer.name}
            {answer.businessName !== null && (
              <span className="sc-business">{` (${answer.businessName})`}</span>
            )}
          </h1>
          <p className="sc-question">{answer.question}</p>
        </div>
        {answer.hasGoals && (
          <button
            type="button"
            className="btn btn-primary"
            onClick={() => {
              navigate('newGoal', answer.id);
            }}
          >
            Add a goal
          </button>
        )}
      </div>
    </header>
  );
}
