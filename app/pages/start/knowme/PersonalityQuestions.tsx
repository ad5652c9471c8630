// The twenty personality statements, each on the scale from "Not like me" to "A lot like me",
// and what the answers so far say about the five traits.
import { AgreeScale } from '../../../components';
import { call } from '../../../core';
import type { TraitResult } from '../../../core';
import { setPersonality, toast } from '../../../plan';
import { knowMeQuestions, useKnowMeSummary } from './useKnowMe';

const ends = ['Not like me', 'A lot like me'] as const;

// The web address of the public pool the statements come from.
const itemPool = 'https://ipip.ori.org/';

function pick(id: string, stop: number): void {
  const answer = call('knowme.personalityAnswer', { stop });
  const written = answer.ok ? setPersonality(id, answer.value) : answer;
  if (!written.ok) toast(written.error, 'plain');
}

export function PersonalityQuestions() {
  const summary = useKnowMeSummary();
  return (
    <div className="personality">
      <p>
        Tap how much each statement sounds like you. There are no right answers, and you can stop at
        any point.
      </p>
      <p className="personality-small">
        This is a way to notice your own patterns, not a test and not a diagnosis. Tovrika only uses
        it to tune suggestions, such as solo or social activities and morning or evening timing.
      </p>
      <p className="personality-credit">
        The statements come from the International Personality Item Pool ({itemPool}), which is in
        the public domain.
      </p>
      <p className="chip knowme-count" aria-live="polite">
        {summary.personalityAnswered} of {summary.personalityTotal} answered
      </p>
      <ol className="knowme-list">
        {knowMeQuestions().personalityStatements.map((statement) => (
          <li key={statement.id} className="knowme-item">
            <p className="knowme-text">{statement.text}</p>
            <AgreeScale
              label={statement.text}
              ends={ends}
              value={summary.personalityStops[statement.id] ?? null}
              onChange={(stop) => {
                pick(statement.id, stop);
              }}
            />
          </li>
        ))}
      </ol>
      <TraitResults traits={summary.traits} />
    </div>
  );
}

function TraitResults({ traits }: { traits: readonly TraitResult[] }) {
  const none = traits.every((trait) => trait.words === undefined);
  return (
    <section className="personality-results" aria-live="polite" aria-labelledby="start-traits">
      <h2 id="start-traits">What I notice about myself</h2>
      {none && (
        <p className="knowme-sub">
          Your five traits appear here as you answer. Each one needs its four statements.
        </p>
      )}
      <ul className="personality-traits">
        {traits.map((trait) => (
          <li key={trait.trait} className={trait.words === undefined ? 'personality-muted' : ''}>
            <strong>{trait.name}</strong>
            {trait.words === undefined ? (
              <p>{trait.progress}</p>
            ) : (
              <>
                <div className="personality-bar" role="img" aria-label={trait.description}>
                  <span
                    className="personality-marker"
                    style={{ left: `${String((trait.position ?? 0) * 100)}%` }}
                  />
                </div>
                <div className="personality-poles" aria-hidden="true">
                  <span>{trait.lowPole}</span>
                  <span>{trait.highPole}</span>
                </div>
                <p>{trait.words}</p>
              </>
            )}
          </li>
        ))}
      </ul>
    </section>
  );
}
