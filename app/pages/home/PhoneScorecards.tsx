// The phone's four scorecards: compact cards, and the balance line only when it tilts.
import type { HomeAnswer } from '../../core';
import { navigate } from '../../plan';
import { SinceLastWeek, ViewFace, viewWord } from '../../scoring';
import { BalanceLine } from './BalanceLine';
import type { HomeLookup } from './useHome';

export function PhoneScorecards({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const line = home.balance.line;
  return (
    <section className="tile home-tile home-phone-scorecards" aria-label="My four scorecards">
      <header className="home-tile-head">
        <h2 className="home-tile-title">My four scorecards</h2>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          onClick={() => {
            navigate('plans');
          }}
        >
          Tovrika
        </button>
      </header>
      <ul className="home-compact-grid">
        {home.scorecards.map((card) => {
          const name = lookup.scorecardName(card.id);
          const word = viewWord(card.view);
          return (
            <li key={card.id} className={`home-sc-card home-sc-${card.id}`}>
              {card.hasGoals ? (
                <div className="home-compact-card">
                  <button
                    type="button"
                    className="home-compact-open"
                    aria-label={`${name}: ${card.scoreText}, ${word}`}
                    onClick={() => {
                      navigate('scorecard', card.id);
                    }}
                  >
                    <span className="home-card-name">{name}</span>{' '}
                    <span
                      className={
                        card.view.provisional ? 'home-score home-score-soft' : 'home-score'
                      }
                    >
                      {card.scoreText}
                    </span>
                  </button>
                  <ViewFace view={card.view} size={24} title="" />
                  <SinceLastWeek view={card.view} />
                </div>
              ) : (
                <div className="home-compact-card home-card-invite">
                  <span className="home-card-name">{name}</span>
                  <button
                    type="button"
                    className="home-compact-open home-muted"
                    aria-label={`Set up ${name}`}
                    onClick={() => {
                      navigate('start', card.id);
                    }}
                  >
                    Set up
                  </button>
                </div>
              )}
            </li>
          );
        })}
      </ul>
      <BalanceLine line={line} tiltingOnly />
    </section>
  );
}
