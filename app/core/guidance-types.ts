// What a change record will do to the plan as it stands, in the planning helper's words.
import type { Change } from './plan-types';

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
}
