// The scorecard's score and what drives it: the gauge, face and word, the sentence, the goals
// going best and needing the most attention, and the way to adjust the route.
import type { FullScorecardPage } from '../../core';
import { navigate } from '../../plan';
import { Gauge, SinceLastWeek, ViewFace, viewWord } from '../../scoring';
import { GoalLink } from '../../components';

export function HeroTile({
  answer,
  phone,
}: {
  readonly answer: FullScorecardPage;
  readonly phone: boolean;
}) {
  const { view, hero } = answer;
  return (
    <section className="tile sc-hero" aria-label={`${answer.name} score`}>
      <div className="sc-hero-gauge">
        <Gauge
          score={view.score}
          provisional={view.provisional}
          width={phone ? 170 : 210}
          label={answer.name}
        />
        <p className={view.provisional ? 'sc-score sc-score-soft' : 'sc-score'}>
          {answer.scoreText}
        </p>
        <p className="sc-face-word">
          <ViewFace view={view} size={24} title="" />
          <span>{viewWord(view)}</span>
        </p>
        <SinceLastWeek view={view} />
      </div>
      <div className="sc-hero-words">
        <p className="sc-sentence">
          {hero.meaning !== null && <strong>{hero.meaning}</strong>}
          {hero.meaning !== null && hero.text !== null && <br />}
          {hero.text}
        </p>
        {hero.picks.length > 0 && (
          <ul className="sc-picks" aria-label="Picks">
            {hero.picks.map((pick) => (
              <li key={pick.label}>
                <GoalLink goalId={pick.goalId} className="sc-pick">
                  <ViewFace view={pick.view} size={28} title="" />
                  <span className="sc-pick-label">{pick.label}</span>
                  <span className="sc-pick-name">{pick.name}</span>
                </GoalLink>
              </li>
            ))}
          </ul>
        )}
        {hero.adjust && (
          <button
            type="button"
            className="btn"
            onClick={() => {
              navigate('approvals');
            }}
          >
            Adjust the route with Ostrel
          </button>
        )}
      </div>
    </section>
  );
}
