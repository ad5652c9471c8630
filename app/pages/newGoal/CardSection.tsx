// The goal card: ten fields in five groups. Fields marked "needed" block the save.
import { forwardRef, useId } from 'react';
import { Segmented } from '../../components';
import type { NewGoalCard, Rhythm } from '../../core';
import { Term } from '../../glossary';
import { MeasureList } from './MeasureList';
import type { GoalCardState } from './useGoalCard';
import { WhereGroup } from './WhereGroup';

const notices = {
  sentence:
    'Ostrel drafted this card from your sentence. It is a proposal: change anything, and nothing is saved until you press Save goal.',
  library:
    'Filled in from the library. It is a starting point: change any word or number, then save.',
} as const;

export interface CardSectionProps {
  readonly state: GoalCardState;
  readonly onScorecard: (id: NewGoalCard['scorecardId']) => void;
}

export const CardSection = forwardRef<HTMLElement, CardSectionProps>(function CardSection(
  { state, onScorecard },
  ref,
) {
  const id = useId();
  const { card, view, showProblems } = state;
  const set = (fields: Partial<NewGoalCard>) => {
    state.setCard({ ...card, ...fields });
  };
  const nameProblem = showProblems ? view.nameProblem : null;
  return (
    <section ref={ref} className="tile new-goal-card" aria-labelledby={`${id}-title`}>
      <h2 id={`${id}-title`}>The goal card</h2>
      <p className="new-goal-muted">Ten fields. The ones marked below are needed to save.</p>
      <p role="status" className="new-goal-notice">
        {state.source !== null ? notices[state.source] : ''}
      </p>
      <WhereGroup
        card={card}
        scorecards={view.scorecards}
        onCard={state.setCard}
        onScorecard={onScorecard}
      />
      <fieldset className="new-goal-group">
        <legend>What it is</legend>
        <div className="field">
          <label className="field-label" htmlFor={`${id}-name`}>
            <Term term="goal" /> <span className="new-goal-needed">needed</span>
          </label>
          <input
            id={`${id}-name`}
            type="text"
            className="new-goal-name"
            maxLength={60}
            autoComplete="off"
            placeholder="Get regular exercise"
            aria-invalid={nameProblem !== null}
            aria-describedby={nameProblem !== null ? `${id}-name-problem` : undefined}
            value={card.name}
            onChange={(event) => {
              set({ name: event.target.value });
            }}
          />
          {nameProblem !== null ? (
            <p id={`${id}-name-problem`} className="new-goal-error">
              {nameProblem}
            </p>
          ) : null}
        </div>
        <div className="field">
          <label className="field-label" htmlFor={`${id}-want`}>
            What I want to do
          </label>
          <textarea
            id={`${id}-want`}
            rows={2}
            maxLength={240}
            placeholder="Go to the gym four times per week"
            value={card.want}
            onChange={(event) => {
              set({ want: event.target.value });
            }}
          />
        </div>
      </fieldset>
      <MeasureList state={state} />
      <fieldset className="new-goal-group">
        <legend>Getting started</legend>
        <div className="field">
          <label className="field-label" htmlFor={`${id}-first`}>
            First <Term term="action" />
          </label>
          <input
            id={`${id}-first`}
            type="text"
            maxLength={120}
            autoComplete="off"
            placeholder="One small step, like 30 minutes of cardio"
            value={card.firstAction}
            onChange={(event) => {
              set({ firstAction: event.target.value });
            }}
          />
          {view.ideas.length > 0 ? (
            <div className="chips" role="group" aria-label="Ideas for a first Me Action">
              {view.ideas.map((idea) => (
                <button
                  key={idea}
                  type="button"
                  className="chip chip-toggle"
                  aria-pressed={card.firstAction === idea}
                  onClick={() => {
                    set({ firstAction: idea });
                  }}
                >
                  {idea}
                </button>
              ))}
            </div>
          ) : null}
        </div>
        <div className="field">
          <label className="field-label" htmlFor={`${id}-why`}>
            <Term term="why" />
          </label>
          <textarea
            id={`${id}-why`}
            rows={2}
            maxLength={240}
            placeholder="Why do I want it?"
            aria-describedby={`${id}-why-hint`}
            value={card.why}
            onChange={(event) => {
              set({ why: event.target.value });
            }}
          />
          <span id={`${id}-why-hint`} className="field-hint">
            In your own words. It comes back to you when the goal slips.
          </span>
        </div>
      </fieldset>
      <fieldset className="new-goal-group">
        <legend>When</legend>
        <div className="field">
          <span id={`${id}-length`} className="field-label">
            <Term term="evaluate" />
          </span>
          <div className="chips" role="group" aria-labelledby={`${id}-length`}>
            {view.lengths.map((length) => (
              <button
                key={length.weeks}
                type="button"
                className="chip chip-toggle"
                aria-pressed={card.weeks === length.weeks}
                onClick={() => {
                  set({ weeks: length.weeks });
                }}
              >
                {length.label}
              </button>
            ))}
          </div>
          <span className="field-hint">
            Starts today. <strong>Ends {view.endShort}</strong>
          </span>
        </div>
        <div className="field">
          <span className="field-label" aria-hidden="true">
            <Term term="checkin" />
          </span>
          <Segmented<Rhythm>
            label="How often I will check in"
            options={view.rhythms.map((r) => ({ value: r.rhythm, label: r.label }))}
            value={card.rhythm}
            onChange={(rhythm) => {
              set({ rhythm });
            }}
          />
        </div>
      </fieldset>
    </section>
  );
});
