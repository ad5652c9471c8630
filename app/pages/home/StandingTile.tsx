// The phone's overall standing. The whole tile opens Reports; its button carries the name and
// stretches over the tile, so the caption and sentence beside it stay plain text.
import type { HomeAnswer } from '../../core';
import { navigate } from '../../plan';
import { Gauge, SinceLastWeek, ViewFace, viewSentence, viewWord } from '../../scoring';

export function StandingTile({ home }: { home: HomeAnswer }) {
  const overall = home.overall;
  const word = viewWord(overall);
  const text = overall.provisional ? `${home.overallText} so far` : home.overallText;
  return (
    <section className="tile home-tile home-standing">
      <Gauge score={overall.score} provisional={overall.provisional} width={120} label="Overall" />
      <div className="home-standing-words">
        <button
          type="button"
          className="home-standing-open"
          aria-label={`How am I doing: ${home.overallText}, ${word}. Open Reports`}
          onClick={() => {
            navigate('trends');
          }}
        >
          <span className={overall.provisional ? 'home-score home-score-soft' : 'home-score'}>
            {text}
          </span>
        </button>
        <p className="home-face-word">
          <ViewFace view={overall} size={22} title="" />
          <span>{word}</span>
        </p>
        <SinceLastWeek view={overall} />
        <p className="home-sentence">{viewSentence(overall)}</p>
      </div>
    </section>
  );
}
