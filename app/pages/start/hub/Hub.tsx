// The way into a plan that is running: how many of the four scorecards are set up, a card for
// each (open it, add to it, or set it up), and the person's own answers below.
import { Check, Plus } from 'lucide-react';
import { useEffect, type CSSProperties } from 'react';
import type { HubScorecard } from '../../../core';
import { useNarrow } from '../../../components';
import { navigate, scrollToTop } from '../../../plan';
import { Ring, ViewBadge } from '../../../scoring';
import { AboutMe } from '../AboutMe';
import { useHubView } from './useHubView';
import './hub.css';

export function Hub() {
  const hub = useHubView();
  const narrow = useNarrow();
  const { progress } = hub;
  useEffect(() => {
    scrollToTop();
  }, []);
  return (
    <article className="start-hub">
      <header className="start-header">
        {/* On the phone the top bar already names the page; the heading stays for readers. */}
        <h1 className={narrow ? 'sr-only' : undefined}>Getting Started</h1>
        <p>{hub.greeting}</p>
      </header>
      <section className="tile hub-progress" aria-label="Setup progress">
        <Ring
          value={progress.total === 0 ? 0 : progress.setUp / progress.total}
          size={76}
          stroke={8}
          label={progress.ringLabel}
        >
          <span className="hub-ring-text">{progress.ringText}</span>
        </Ring>
        <div className="hub-progress-words">
          <p className="hub-progress-line">{progress.line}</p>
          <p className="hub-muted">{progress.note}</p>
        </div>
        <button
          type="button"
          className="btn"
          onClick={() => {
            navigate('home');
          }}
        >
          Go to Home
        </button>
      </section>
      <section className="hub-cards" aria-labelledby="hub-cards-title">
        <h2 id="hub-cards-title">The four scorecards</h2>
        <ul>
          {hub.scorecards.map((card) => (
            <li key={card.id}>
              <ScorecardCard card={card} />
            </li>
          ))}
        </ul>
      </section>
      <AboutMe />
    </article>
  );
}

function ScorecardCard({ card }: { readonly card: HubScorecard }) {
  const titleId = `hub-card-${card.id}`;
  const colours = {
    ['--card-sc' as string]: `var(--sc-${card.id})`,
    ['--card-sc-soft' as string]: `var(--sc-${card.id}-soft)`,
    ['--card-sc-ink' as string]: `var(--sc-${card.id}-ink)`,
  } as CSSProperties;
  return (
    <article className="tile hub-card" style={colours} aria-labelledby={titleId}>
      <header className="hub-card-head">
        <h3 id={titleId}>{card.name}</h3>
        {card.setUp ? (
          <span className="chip hub-chip-ready">
            <Check aria-hidden="true" size={14} strokeWidth={3} />
            Ready
          </span>
        ) : (
          <span className="chip">Not set up yet</span>
        )}
      </header>
      <p className="hub-question">{card.question}</p>
      {card.setUp ? (
        <>
          <p className="hub-card-status">
            <ViewBadge view={card.view} />
            <span>{card.goalsLine}</span>
          </p>
          <div className="hub-card-actions">
            <button
              type="button"
              className="btn btn-small"
              onClick={() => {
                navigate('scorecard', card.id);
              }}
            >
              {`Open ${card.name}`}
            </button>
            <button
              type="button"
              className="btn btn-small btn-quiet"
              aria-label={`Add a goal to ${card.name}`}
              onClick={() => {
                navigate('newGoal', card.id);
              }}
            >
              <Plus aria-hidden="true" size={16} />
              Add a goal
            </button>
          </div>
        </>
      ) : (
        <>
          <p className="hub-muted">{card.notSetUpLine}</p>
          <div className="hub-card-actions">
            <button
              type="button"
              className={card.mainButton ? 'btn btn-small btn-primary' : 'btn btn-small'}
              onClick={() => {
                navigate('start', card.id);
              }}
            >
              {`Set up ${card.name}`}
            </button>
          </div>
        </>
      )}
    </article>
  );
}
