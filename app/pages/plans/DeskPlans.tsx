// The plans page on the desk: the four scorecards side by side, each with its gauge, its top
// goals and the ways into it.
import { useId } from 'react';
import type { PlansPageAnswer, PlansScorecard } from '../../core';
import { Term } from '../../glossary';
import { navigate } from '../../plan';
import { Face, Gauge, SinceLastWeek } from '../../scoring';
import { ScorecardName } from './ScorecardName';
import { TopGoals } from './TopGoals';

export function DeskPlans({ answer }: { readonly answer: PlansPageAnswer }) {
  return (
    <div className="plans plans-desk">
      <header className="plans-head">
        <h1>Tovrika</h1>
        <p className="plans-lead">
          Your life in four scorecards. Each one is <Term term="scorecard" explain lower />, with
          its own goals and its own gauge.
        </p>
      </header>
      <ul className="plans-grid">
        {answer.scorecards.map((scorecard) => (
          <li key={scorecard.id} className={`plans-sc-${scorecard.id}`}>
            <DeskTile scorecard={scorecard} />
          </li>
        ))}
      </ul>
    </div>
  );
}

function DeskTile({ scorecard }: { readonly scorecard: PlansScorecard }) {
  const nameId = useId();
  const view = scorecard.view;
  return (
    <article className="tile plans-tile" aria-labelledby={nameId}>
      <h2 id={nameId} className="plans-name">
        <ScorecardName scorecard={scorecard} />
      </h2>
      <p className="plans-question">{scorecard.question}</p>
      <ul className="chips plans-areas" aria-label="Areas">
        {scorecard.areas.map((area) => (
          <li key={area} className="chip">
            {area}
          </li>
        ))}
      </ul>
      <div className="plans-score">
        <Gauge
          score={view.score}
          provisional={view.provisional}
          width={160}
          label={scorecard.name}
        />
        <div className="plans-score-words">
          <p className={view.provisional ? 'plans-score-text plans-soft' : 'plans-score-text'}>
            {scorecard.scoreText}
          </p>
          {view.score !== null && (
            <p className="plans-face-word">
              <Face level={scorecard.face} size={22} title="" />
              <span>{scorecard.word}</span>
            </p>
          )}
          <SinceLastWeek view={view} />
        </div>
      </div>
      <div className="plans-top">
        <div className="plans-top-head">
          <h3>
            Top goals by <Term term="rank" lower />
          </h3>
          <span className="plans-muted">{scorecard.activeText}</span>
        </div>
        {scorecard.emptyDesk !== null ? (
          <p className="plans-muted">{scorecard.emptyDesk}</p>
        ) : (
          <TopGoals goals={scorecard.topGoals} />
        )}
      </div>
      <div className="plans-buttons">
        <button
          type="button"
          className="btn btn-small"
          aria-label={scorecard.openLabel}
          onClick={() => {
            navigate('scorecard', scorecard.id);
          }}
        >
          Open
        </button>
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
      </div>
    </article>
  );
}
