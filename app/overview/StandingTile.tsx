// The phone's overall standing: one button into Reports.
import type { HomeAnswer } from '../core';
import { navigate } from '../plan';
import { Gauge, SinceLastWeek, ViewFace, viewSentence, viewWord } from '../scoring';

export function StandingTile({ home }: { home: HomeAnswer }) {
  const overall = home.overall;
  const word = viewWord(overall);
  const text = overall.provisional ? `${home.overallText} so far` : home.overallText;
  return (
    <button
      type="button"
      className="tile home-tile home-standing"
      aria-label={`How am I doing: ${home.overallText}, ${word}. Open Reports`}
      onClick={() => {
        navigate('trends');
      }}
    >
      <Gauge score={overall.score} provisional={overall.provisional} width={120} label="Overall" />
      <span className="home-standing-words">
        <span className={overall.provisional ? 'home-score home-score-soft' : 'home-score'}>
          {text}
        </span>
        <span className="home-face-word">
          <ViewFace view={overall} size={22} title="" />
          <span>{word}</span>
        </span>
        <SinceLastWeek view={overall} />
        <span className="home-sentence">{viewSentence(overall)}</span>
      </span>
    </button>
  );
}
