// Ostrel's page and its proposal cards as the core draws them, and the words after approving
// everything at once.
import type { GoalBadge } from './plans-page-types';
import type { ProposalKind, ScorecardId } from './plan-types';
import type { LevelName } from './scoring-types';

// A course correction's or an evaluation's goal: its face for the last finished week, its pace
// and time left, and its why when it has one.
export interface ProposalGoalContext {
  readonly type: 'goal';
  readonly goalId: string;
  readonly name: string;
  readonly badge: GoalBadge;
  readonly pace: string;
  readonly daysLeft: string;
  // The glossary's word for the why; null with no why written.
  readonly term: 'why' | null;
  readonly why: string | null;
}

export interface ProposalBalanceContext {
  readonly type: 'balance';
  // The four scorecards with their last finished week's scores.
  readonly items: readonly {
    readonly scorecardId: ScorecardId;
    readonly name: string;
    readonly score: number | null;
  }[];
}

export interface ProposalMeDoItem {
  readonly item: string;
  readonly level: LevelName | 'none';
  readonly word: string;
  // "For {goal}"; null when the Me Do serves no goal in the plan.
  readonly for: string | null;
}

export interface ProposalVitalFewContext {
  readonly type: 'vitalFew';
  // The Me Dos each option would add; the card shows those of the picked option.
  readonly byOption: readonly {
    readonly optionId: string;
    readonly items: readonly ProposalMeDoItem[];
  }[];
}

export type ProposalContext =
  ProposalGoalContext | ProposalBalanceContext | ProposalVitalFewContext;

// An option that still fits the plan.
export interface ProposalCardOption {
  readonly id: string;
  readonly label: string;
  // "Suggested" on the first option raised while it is still first; else null.
  readonly chip: string | null;
  readonly effect: string;
  // The toast after approving; empty when there is nothing to say.
  readonly done: string;
  readonly changesPlan: boolean;
  // Approving it opens the check-in for everything due.
  readonly opensCheckIn: boolean;
}

export interface ProposalCardAnswer {
  readonly id: string;
  readonly kind: ProposalKind;
  readonly word: string;
  // "Proposed yesterday" or "Proposed {date}"; null for one proposed today.
  readonly proposed: string | null;
  readonly title: string;
  readonly reason: string;
  readonly context: ProposalContext | null;
  readonly options: readonly ProposalCardOption[];
  // The group's title with two or more options, else null.
  readonly choose: string | null;
  // Before a lone option's effect when it changes the plan, else null.
  readonly ifApprove: string | null;
  // With nothing left that fits, the sentence saying so; else null.
  readonly noFit: string | null;
  // The approve button's label; null when nothing can be approved.
  readonly approve: string | null;
  readonly dismiss: string;
  readonly staleToast: string;
  readonly dismissToast: string;
}

export interface ApprovalsBanner {
  readonly heading: string;
  readonly text: string;
  readonly button: string;
  // The proposals approving all will decide.
  readonly ids: readonly string[];
}

export interface ApprovalsEmpty {
  readonly title: string;
  readonly text: string;
  readonly button: string;
  readonly action: 'checkIn' | 'start';
}

export interface EarlierRow {
  readonly id: string;
  readonly mark: 'approved' | 'dismissed';
  readonly title: string;
  // The kind's word, the choice, the part note and the day, in that order, as there are.
  readonly parts: readonly string[];
  readonly state: string;
}

export interface ApprovalsEarlier {
  readonly toggle: string;
  readonly count: number;
  readonly show: string;
  readonly hide: string;
  // Most recently decided first.
  readonly rows: readonly EarlierRow[];
}

export interface ApprovalsPageAnswer {
  readonly title: string;
  readonly intro: string;
  readonly banner: ApprovalsBanner | null;
  // "Waiting" above the cards when there is no banner; else null.
  readonly waitingHeading: string | null;
  readonly cardLevel: 2 | 3;
  // In the order of their kinds.
  readonly cards: readonly ProposalCardAnswer[];
  // The card whose approve button leads: a lone waiting proposal.
  readonly primaryId: string | null;
  readonly empty: ApprovalsEmpty | null;
  readonly earlier: ApprovalsEarlier | null;
}

export interface ApproveAllWords {
  readonly toast: string;
  readonly openCheckIn: boolean;
}

export interface ApprovalsMethods {
  'views.approvalsPage': { args: Record<string, never>; result: ApprovalsPageAnswer };
  // null for an id no proposal has.
  'views.proposalCard': { args: { id: string }; result: ProposalCardAnswer | null };
  // Read after approveAllProposals ran, for the proposals the banner named.
  'guidance.approveAllWords': { args: { ids: readonly string[] }; result: ApproveAllWords };
}
