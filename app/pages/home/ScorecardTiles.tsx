// "My four scorecards" on the desk: a card per scorecard, their sparklines on one shared floor
// so the four can be compared by eye.
import type { HomeAnswer } from '../../core';
import { navigate } from '../../plan';
import type { EffectiveScorecard } from '../../plan';
import { FillSparkline, Gauge, SinceLastWeek, ViewFace, viewWord } from '../../scoring';
import type { HomeLookup } from './useHome';

type HomeScorecard = HomeAnswer['scorecards'][number];

export function ScorecardTiles({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const floor = home.chartFloor;
  return (
    <section className="tile home-tile home-scorecards" aria-label="My four scorecards">
      <h2 className="home-tile-title">My four scorecards</h2>
      <ul className="home-card-grid">
        {home.scorecards.map((card) => {
          const scorecard = lookup.scorecards.find((s) => s.id === card.id);
          if (scorecard === undefined) return null;
          return (
            <li key={card.id} className={`home-sc-card home-sc-${card.id}`}>
              {card.hasGoals ? (
                <ScorecardCard card={card} scorecard={scorecard} floor={floor} />
              ) : (
                <InvitationCard scorecard={scorecard} />
              )}
            </li>
          );
        })}
      </ul>
    </section>
  );
}

function ScorecardCard({
  card,
  scorecard,
  floor,
}: {
  card: HomeScorecard;
  scorecard: EffectiveScorecard;
  floor: number;
}) {
  const view = card.view;
  return (
    <article className="home-card">
      <h3 className="home-card-name">
        {/* The whole card answers the click; the heading's button is what keyboards reach. */}
        <button
          type="button"
          className="home-card-open home-card-stretch"
          onClick={() => {
            navigate('scorecard', card.id);
          }}
        >
          {scorecard.name}
        </button>
      </h3>
      <Gauge score={view.score} provisional={view.provisional} width={150} />
      <p className={view.provisional ? 'home-score home-score-soft' : 'home-score'}>
        {card.scoreText}
      </p>
      <p className="home-face-word">
        <ViewFace view={view} size={22} title="" />
        <span>{viewWord(view)}</span>
      </p>
      <FillSparkline
        values={view.series}
        height={40}
        label={`${scorecard.name}, last 12 weeks`}
        min={floor}
      />
      <p className="home-muted">Last 12 weeks</p>
      <SinceLastWeek view={view} />
    </article>
  );
}

function InvitationCard({ scorecard }: { scorecard: EffectiveScorecard }) {
  return (
    <article className="home-card home-card-invite">
      <h3 className="home-card-name">{scorecard.name}</h3>
      <Gauge score={null} width={150} />
      <p className="home-muted">{scorecard.question}</p>
      <button
        type="button"
        className="btn btn-small home-card-stretch"
        onClick={() => {
          navigate('start', scorecard.id);
        }}
      >
        {`Set up ${scorecard.name}`}
      </button>
    </article>
  );
}
