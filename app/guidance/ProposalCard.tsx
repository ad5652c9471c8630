// One proposal from Ostrel: its kind and when it came, its title and reason, what it is about,
// the options that still fit, and the buttons to approve or dismiss it. The approvals page and
// the weekly review both draw it from the core's card answer.
import { useId, useState } from 'react';
import type { ProposalCardAnswer } from '../core';
import { approveOption, dismissProposal } from './decide';
import { kindIcons } from './kindIcons';
import { ProposalChoices } from './ProposalChoices';
import { ProposalContextView } from './ProposalContextView';
import './proposal.css';

export interface ProposalCardProps {
  readonly card: ProposalCardAnswer;
  // The one card to decide on the screen: its approve button is the filled one.
  readonly primary: boolean;
  readonly headingLevel: 2 | 3 | 4;
}

export function ProposalCard({ card, primary, headingLevel }: ProposalCardProps) {
  const titleId = useId();
  const [picked, setPicked] = useState<string | null>(null);
  // The pick holds while its option is still offered; otherwise the first one is meant.
  const selected = card.options.find((option) => option.id === picked) ?? card.options[0] ?? null;
  const Heading = `h${String(headingLevel)}` as 'h2' | 'h3' | 'h4';
  const Icon = kindIcons[card.kind];
  return (
    <article className={`tile proposal-card proposal-${card.kind}`} aria-labelledby={titleId}>
      <header className="proposal-head">
        <span className="chip proposal-chip">
          <Icon size={16} aria-hidden />
          {card.word}
        </span>
        {card.proposed !== null && <span className="proposal-when">{card.proposed}</span>}
      </header>
      <Heading id={titleId} className="proposal-title">
        {card.title}
      </Heading>
      <p className="proposal-reason">{card.reason}</p>
      {card.context !== null && (
        <ProposalContextView context={card.context} optionId={selected?.id ?? null} />
      )}
      <ProposalChoices card={card} selected={selected?.id ?? null} onSelect={setPicked} />
      <div className="proposal-buttons">
        {card.approve !== null && selected !== null && (
          <button
            type="button"
            className={primary ? 'btn btn-primary' : 'btn'}
            onClick={() => {
              approveOption(card, selected);
            }}
          >
            {card.approve}
          </button>
        )}
        <button
          type="button"
          className="btn btn-quiet"
          onClick={() => {
            dismissProposal(card);
          }}
        >
          {card.dismiss}
        </button>
      </div>
    </article>
  );
}
