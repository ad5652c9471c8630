// Ostrel: the proposals waiting for a yes or no, the banner that approves them all at once,
// the page's words when nothing waits, and what was decided earlier.
import type { ApprovalsEmpty } from '../../core';
import { useNarrow } from '../../components';
import { ProposalCard } from '../../guidance';
import { navigate, openCheckIn } from '../../plan';
import { ApproveAllBanner } from './ApproveAllBanner';
import { EarlierSection } from './EarlierSection';
import { useApprovalsPage } from './useApprovalsPage';
import './approvals.css';

export function ApprovalsPage() {
  const answer = useApprovalsPage();
  const phone = useNarrow();
  return (
    <article className={phone ? 'approvals-page approvals-phone' : 'approvals-page approvals-wide'}>
      <header className="approvals-head">
        <h1>{answer.title}</h1>
        <p>{answer.intro}</p>
      </header>
      {answer.banner !== null && <ApproveAllBanner banner={answer.banner} />}
      {answer.cards.length > 0 && (
        <section
          className="approvals-waiting"
          aria-labelledby={answer.waitingHeading === null ? undefined : 'approvals-waiting-heading'}
        >
          {answer.waitingHeading !== null && (
            <h2 id="approvals-waiting-heading">{answer.waitingHeading}</h2>
          )}
          <div className="approvals-cards">
            {answer.cards.map((card) => (
              <ProposalCard
                key={card.id}
                card={card}
                primary={card.id === answer.primaryId}
                headingLevel={answer.cardLevel}
              />
            ))}
          </div>
        </section>
      )}
      {answer.empty !== null && <NothingWaiting empty={answer.empty} />}
      {answer.earlier !== null && <EarlierSection earlier={answer.earlier} />}
    </article>
  );
}

function NothingWaiting({ empty }: { readonly empty: ApprovalsEmpty }) {
  return (
    <section className="tile empty-state approvals-empty">
      <h2>{empty.title}</h2>
      <p>{empty.text}</p>
      <button
        type="button"
        className="btn btn-primary"
        onClick={() => {
          if (empty.action === 'checkIn') openCheckIn();
          else navigate('start');
        }}
      >
        {empty.button}
      </button>
    </section>
  );
}
