// Approving and dismissing a card's proposal through the store, with the toast that says what
// happened and, for a check-in, the dialog that follows.
import type { ProposalCardAnswer, ProposalCardOption } from '../core';
import { decideProposal, openCheckIn, toast } from '../plan';

export function approveOption(card: ProposalCardAnswer, option: ProposalCardOption): void {
  const decided = decideProposal(card.id, option.id);
  if (!decided.ok) {
    toast(decided.error);
    return;
  }
  // The store refused it and closed the proposal: nothing of its words came true.
  if (decided.value === 'stale') {
    toast(card.staleToast);
    return;
  }
  // Decided elsewhere already: nothing happened here to report.
  if (decided.value !== 'approved') return;
  if (option.done !== '') toast(option.done, 'good');
  if (option.opensCheckIn) openCheckIn();
}

export function dismissProposal(card: ProposalCardAnswer): void {
  const decided = decideProposal(card.id);
  if (!decided.ok) {
    toast(decided.error);
    return;
  }
  toast(card.dismissToast);
}
