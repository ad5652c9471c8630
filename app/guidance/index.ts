// Ostrel's proposals as cards, shared by the approvals page and the weekly review.
export { ProposalCard } from './ProposalCard';
export type { ProposalCardProps } from './ProposalCard';
