// What a proposal is about, under its reason: a goal's face, pace and time left with its why,
// the four scorecards' balance, or the Me Dos the picked option would add.
import type { ProposalContext, ProposalGoalContext, ProposalMeDoItem } from '../core';
import { Term } from '../glossary';
import { BalanceBars, Face, LevelBadge } from '../scoring';

export interface ProposalContextViewProps {
  readonly context: ProposalContext;
  readonly optionId: string | null;
}

export function ProposalContextView({ context, optionId }: ProposalContextViewProps) {
  if (context.type === 'goal') return <GoalContext context={context} />;
  if (context.type === 'balance') {
    return (
      <div className="proposal-context">
        <BalanceBars items={context.items} />
      </div>
    );
  }
  const picked = context.byOption.find((entry) => entry.optionId === optionId);
  if (picked === undefined || picked.items.length === 0) return null;
  return <MeDoItems items={picked.items} />;
}

function GoalContext({ context }: { readonly context: ProposalGoalContext }) {
  return (
    <div className="proposal-context">
      <div className="chips">
        <LevelBadge level={context.badge.level} text={context.badge.text} />
        <span className="chip">{context.pace}</span>
        <span className="chip">{context.daysLeft}</span>
      </div>
      {context.term !== null && context.why !== null && (
        <p className="proposal-why">
          <strong>
            <Term term={context.term} />
          </strong>{' '}
          {context.why}
        </p>
      )}
    </div>
  );
}

function MeDoItems({ items }: { readonly items: readonly ProposalMeDoItem[] }) {
  return (
    <ul className="proposal-context proposal-medos">
      {items.map((item, index) => (
        <li key={`${String(index)}-${item.item}`}>
          <Face level={item.level} size={24} title={item.word} />
          <span className="proposal-medo-words">
            <span className="proposal-medo-item">{item.item}</span>
            {item.for !== null && <span className="proposal-medo-for">{item.for}</span>}
          </span>
        </li>
      ))}
    </ul>
  );
}
