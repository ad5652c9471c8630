// One scorecard: its score and what drives it, four key numbers, its goals in rank order, the
// goals that also count here, two charts, and the goals in Later and Done.
import type { FullScorecardPage, ScorecardPageAnswer } from '../../core';
import { useNarrow } from '../../components';
import { navigate } from '../../plan';
import type { PageProps } from '../definePage';
import { AlsoCounts } from './AlsoCounts';
import { EffortTile, PeriodsTile } from './Charts';
import { HeroTile } from './HeroTile';
import { KeyNumbers } from './KeyNumbers';
import { RankedGoals } from './RankedGoals';
import { ScorecardHead } from './ScorecardHead';
import { DoneShelf, LaterShelf } from './Shelves';
import { useScorecardPage } from './useScorecardPage';
import './scorecard.css';

export function ScorecardPage({ route }: PageProps) {
  const answer = useScorecardPage(route.id ?? '');
  const phone = useNarrow();
  // The route itself turns an unknown scorecard into the plans page; this is only a guard.
  if (answer === null) return null;
  return (
    <article className={phone ? 'sc-page sc-phone' : 'sc-page sc-wide'}>
      <ScorecardHead answer={answer} phone={phone} />
      {answer.hasGoals ? (
        <ScoredParts answer={answer} phone={phone} />
      ) : (
        <EmptyScorecard answer={answer} />
      )}
      {answer.later !== null && <LaterShelf shelf={answer.later} />}
      {answer.done !== null && <DoneShelf shelf={answer.done} />}
      {answer.hasGoals && (
        <footer className="sc-foot">
          <button
            type="button"
            className="btn btn-quiet"
            onClick={() => {
              navigate('trends');
            }}
          >
            See all four scorecards in Reports
          </button>
        </footer>
      )}
    </article>
  );
}

function ScoredParts({
  answer,
  phone,
}: {
  readonly answer: FullScorecardPage;
  readonly phone: boolean;
}) {
  return (
    <>
      <HeroTile answer={answer} phone={phone} />
      <KeyNumbers numbers={answer.keyNumbers} />
      <RankedGoals answer={answer} />
      {answer.also.length > 0 && <AlsoCounts rows={answer.also} />}
      <div className="sc-charts">
        <PeriodsTile periods={answer.periods} />
        <EffortTile effort={answer.effort} />
      </div>
    </>
  );
}

function EmptyScorecard({ answer }: { readonly answer: ScorecardPageAnswer }) {
  if (answer.empty === null) return null;
  return (
    <section className="tile empty-state sc-empty">
      <h2>{answer.empty.title}</h2>
      <p>{answer.empty.text}</p>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          navigate('newGoal', answer.id);
        }}
      >
        {answer.empty.button}
      </button>
    </section>
  );
}
