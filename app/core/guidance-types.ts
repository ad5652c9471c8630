// What a change record will do to the plan as it stands, in the planning helper's words.
import type { DispatchAnswer } from './dispatch-types';
import type { Change, Proposal } from './plan-types';

export interface ChangeWords {
  // The sentence shown before approving.
  readonly effect: string;
  // The toast after approving; empty when there is nothing to say.
  readonly done: string;
  // False once the change no longer fits the plan.
  readonly applies: boolean;
  // False for changes that only open a screen or the check-in.
  readonly changesPlan: boolean;
}

export interface GuidanceMethods {
  'guidance.changeWords': { args: { change: Change }; result: ChangeWords };
  // What one run of the planning helper would raise today, without raising it.
  'guidance.proposeChanges': { args: Record<string, never>; result: readonly Proposal[] };
  // This week's vital few: one Me Do change per picked goal.
  'guidance.vitalFewPicks': { args: Record<string, never>; result: readonly Change[] };
  // One run, raised through the store in the same crossing; answered as a dispatch is.
  'guidance.runProposals': { args: Record<string, never>; result: DispatchAnswer };
}
