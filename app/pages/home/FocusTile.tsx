// "Focus on Me": the goals that most need attention this week, each with the person's why.
import type { HomeAnswer } from '../../core';
import { Term } from '../../glossary';
import { navigate } from '../../plan';
import { ViewFace, viewWord } from '../../scoring';
import type { HomeLookup } from './useHome';

export function FocusTile({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const views = new Map(home.goals.map((g) => [g.id, g.view]));
  return (
    <section className="tile home-tile home-focus" aria-labelledby="home-focus-title">
      <h2 id="home-focus-title" className="home-tile-title">
        Focus on Me
      </h2>
      {home.focus.length === 0 ? (
        <p className="home-muted">
          The goals that most need you this week show up here, each with your why.
        </p>
      ) : (
        <ul className="home-list">
          {home.focus.map((goalId) => {
            const goal = lookup.goal(goalId);
            const view = views.get(goalId);
            if (goal === undefined || view === undefined) return null;
            return (
              <li key={goalId}>
                <button
                  type="button"
                  className="home-row home-focus-row"
                  onClick={() => {
                    navigate('goal', goalId);
                  }}
                >
                  <ViewFace view={view} size={32} title="" />
                  <span className="home-row-main">
                    <span className="home-row-label">{goal.name}</span>
                    <span className="home-muted">{viewWord(view)}</span>
                    {goal.why.trim() !== '' && (
                      <span className="home-why">
                        <Term term="why" />: {goal.why}
                      </span>
                    )}
                  </span>
                </button>
              </li>
            );
          })}
        </ul>
      )}
      {home.proposalsWaiting > 0 && (
        <p className="home-ostrel">
          <span>{`${home.proposalsWords} from Ostrel`}</span>{' '}
          <button
            type="button"
            className="btn btn-small"
            onClick={() => {
              navigate('approvals');
            }}
          >
            Open Ostrel
          </button>
        </p>
      )}
    </section>
  );
}
