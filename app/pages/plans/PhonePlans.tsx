// The plans page on the phone: a card per scorecard, its head opening the scorecard and its
// goals opening themselves.
import { useId } from 'react';
import type { PlansPageAnswer, PlansScorecard } from '../../core';
import { navigate } from '../../plan';
import { Face, SinceLastWeek } from '../../scoring';
import { TopGoals } from './TopGoals';

export function PhonePlans({ answer }: { readonly answer: PlansPageAnswer }) {
  return (
    <div className="plans plans-phone">
      {/* The top bar shows the title; this names the page for those who cannot see it. */}
      <h1 className="sr-only">Tovrika</h1>
      <p className="plans-lead">
        Your life in four scorecards. Tap one to open it, or a goal to go straight there.
      </p>
      <ul className="plans-cards">
        {answer.scorecards.map((scorecard) => (
          <li key={scorecard.id} className={`plans-sc-${scorecard.id}`}>
            <PhoneCard scorecard={scorecard} />
          </li>
        ))}
      </ul>
    </div>
  );
}

function PhoneCard({ scorecard }: { readonly scorecard: PlansScorecard }) {
  const nameId = useId();
  const view = scorecard.view;
  const scored = view.score !== null;
  // A score of this week alone is softer; "No score yet" is no score at all.
  let scoreClass = 'plans-muted';
  if (scored) scoreClass = view.provisional ? 'plans-card-score plans-soft' : 'plans-card-score';
  return (
    <article className="tile plans-card" aria-labelledby={nameId}>
      {/* The button carries the name and the score; the rest of the head is read out through its
          name, and the button stretches over the whole head so a tap anywhere on it opens. */}
      <div className="plans-card-head">
        <Face level={scorecard.face} size={40} title="" />
        <button
          type="button"
          className="plans-card-open"
          aria-label={scorecard.headLabel}
          onClick={() => {
            navigate('scorecard', scorecard.id);
          }}
        >
          <span id={nameId} className="plans-name">
            {scorecard.name}
          </span>{' '}
          <span className={scoreClass}>{scorecard.scoreText}</span>
        </button>
        {(scorecard.businessName !== null || scored) && (
          <p className="plans-card-state">
            {scorecard.businessName !== null && (
              <span className="plans-business">{scorecard.businessName}</span>
            )}
            {scored && <span>{scorecard.word}</span>}
            <SinceLastWeek view={view} />
          </p>
        )}
      </div>
      {scorecard.emptyPhone !== null ? (
        <p className="plans-muted plans-card-empty">{scorecard.emptyPhone}</p>
      ) : (
        <TopGoals goals={scorecard.topGoals} />
      )}
      <div className="plans-card-foot">
        <span className="plans-muted">{scorecard.activeText}</span>
        {scorecard.hasAnyGoal ? (
          <button
            type="button"
            className="btn btn-quiet btn-small"
            aria-label={scorecard.addLabel}
            onClick={() => {
              navigate('newGoal', scorecard.id);
            }}
          >
            Add a goal
          </button>
        ) : (
          <button
            type="button"
            className="btn btn-small"
            aria-label={scorecard.setUpLabel}
            onClick={() => {
              navigate('start', scorecard.id);
            }}
          >
            Set up
          </button>
        )}
      </div>
    </article>
  );
}
