// "How Am I Doing": the whole plan's score, its face and words, and how even the four
// scorecards are.
import type { HomeAnswer } from '../../core';
import { Term } from '../../glossary';
import { BalanceBars, Gauge, SinceLastWeek, ViewFace, viewSentence, viewWord } from '../../scoring';
import { BalanceLine } from './BalanceLine';
import type { HomeLookup } from './useHome';

export function HowTile({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const overall = home.overall;
  return (
    <section className="tile home-tile home-how" aria-labelledby="home-how-title">
      <header className="home-tile-head">
        <h2 id="home-how-title">
          <Term term="summary" />
        </h2>
        <span className="home-tile-aside">
          {overall.provisional ? 'This week so far' : home.lastWeekLabel}
        </span>
      </header>
      <div className="home-how-body">
        <Gauge
          score={overall.score}
          provisional={overall.provisional}
          width={220}
          label="Overall"
        />
        <div className="home-how-words">
          <p className={overall.provisional ? 'home-score home-score-soft' : 'home-score'}>
            {home.overallText}
          </p>
          <p className="home-face-word">
            <ViewFace view={overall} size={28} title="" />
            <span>{viewWord(overall)}</span>
          </p>
          <SinceLastWeek view={overall} />
          <p className="home-sentence">{viewSentence(overall)}</p>
        </div>
      </div>
      <BalanceBlock home={home} lookup={lookup} />
    </section>
  );
}

function BalanceBlock({ home, lookup }: { home: HomeAnswer; lookup: HomeLookup }) {
  const line = home.balance.line;
  return (
    <div className="home-balance">
      <h3>Balance across my four scorecards</h3>
      <BalanceBars
        items={home.scorecards.map((s) => ({
          scorecardId: s.id,
          name: lookup.scorecardName(s.id),
          score: s.view.score,
        }))}
      />
      <BalanceLine line={line} />
    </div>
  );
}
