// The shapes in which a Getting Started run crosses the door: its view, drawn whole after
// every step, press and keystroke, and the goals it hands over when it finishes.
import type { GoalDraft, ScorecardId } from './plan-types';

export type FlowStep = 'reflection' | 'knowme' | 'profile' | 'borrow' | 'rank';

export interface FlowStatus {
  readonly text: string;
  readonly tick: boolean;
}

// A goal as a card on "Borrow goals": a library goal, or one read from the person's line.
export interface GoalCard {
  readonly key: string;
  readonly area: string;
  readonly name: string;
  readonly want: string;
  // "{first measure's label}: {its target in words}", or null without a measure.
  readonly measure: string | null;
  readonly evaluateOver: string;
  readonly rating: number | null;
  readonly kept: boolean;
  readonly fitLabel: string;
  // Own goals: the line that says the helper drafted it.
  readonly caption: string | null;
}

export interface ExamplePersonButton {
  readonly id: string;
  readonly name: string;
  readonly initial: string;
  readonly blurb: string;
  readonly suggested: boolean;
  // "{n} kept", or null with none kept.
  readonly kept: string | null;
  readonly seen: boolean;
  readonly open: boolean;
  readonly description: string;
}

export interface OwnLine {
  readonly id: string;
  readonly text: string;
  readonly termWords: string;
  // Why the line could not be read into a goal, while that is so.
  readonly failure: string | null;
  readonly card: GoalCard | null;
}

export interface BorrowView {
  readonly heading: string;
  readonly people: readonly ExamplePersonButton[];
  readonly open: {
    readonly id: string;
    readonly heading: string;
    // The tag labels where the person said there is room to grow, joined, or null.
    readonly roomToGrow: string | null;
    readonly cards: readonly GoalCard[];
  } | null;
  readonly ownIntro: string;
  readonly lines: readonly OwnLine[];
  // The button that leads back to the goal lines (first run only).
  readonly writeLines: boolean;
}

export type TargetEditorView =
  | { readonly kind: 'none'; readonly text: string }
  | { readonly kind: 'doneOrNot'; readonly text: string }
  | { readonly kind: 'faces'; readonly text: string; readonly face: number }
  | {
      readonly kind: 'stepper';
      readonly text: string;
      readonly value: number;
      readonly max: number;
      readonly step: number;
      readonly unit: string;
    };

export interface RankRow {
  readonly key: string;
  readonly name: string;
  readonly measure: string;
  readonly active: boolean;
  readonly rank: number | null;
  // Active rows only.
  readonly why?: string;
  readonly noWhy?: boolean;
  readonly target?: TargetEditorView;
}

export interface RankView {
  readonly notice: { readonly bold: string; readonly rest: string } | null;
  readonly rows: readonly RankRow[];
  // The index of the first row that waits in Later, or null when all become active.
  readonly laterFrom: number | null;
  readonly note: string;
}

export interface FlowView {
  readonly key: string;
  readonly scorecardId: ScorecardId;
  readonly scorecardName: string;
  readonly firstRun: boolean;
  readonly steps: readonly { readonly id: FlowStep; readonly name: string }[];
  readonly stepIndex: number;
  readonly step: FlowStep;
  readonly showChip: boolean;
  readonly title: string;
  readonly subtitle: string;
  readonly exitLabel: string;
  readonly status: FlowStatus | null;
  readonly skip: boolean;
  readonly last: boolean;
  readonly nextLabel: string;
  readonly nameError: boolean;
  readonly keepError: boolean;
  readonly openDeeper: boolean;
  readonly borrow?: BorrowView;
  readonly rank?: RankView;
}

export interface TargetCheck {
  readonly written: boolean;
  readonly message: string;
  readonly step: number;
}

export interface NewGoal {
  readonly draft: GoalDraft;
  readonly state: 'active' | 'later';
}

interface RunKey {
  readonly key: string;
}

// The door's arguments, per method.
export interface StartMethods {
  'start.flow': {
    args: { firstRun: true } | { firstRun?: false; scorecardId: ScorecardId };
    result: FlowView;
  };
  'start.view': { args: RunKey; result: FlowView };
  // The anchor to focus when Continue stops at the name, else null.
  'start.continue': { args: RunKey; result: string | null };
  // True when Back leaves the run.
  'start.back': { args: RunKey; result: boolean };
  'start.jump': { args: RunKey & { step: FlowStep; deeper?: boolean }; result: null };
  'start.openPerson': { args: RunKey & { personId: string }; result: null };
  'start.pick': {
    args: RunKey & { pickKey: string; kept?: boolean; rating?: number };
    result: null;
  };
  'start.turnLine': { args: RunKey & { lineId: string }; result: null };
  'start.reorder': { args: RunKey & { keys: readonly string[] }; result: null };
  'start.setWhy': { args: RunKey & { pickKey: string; why: string }; result: null };
  'start.setTarget': { args: RunKey & { pickKey: string; target: number }; result: TargetCheck };
  // Empty when nothing is kept: the run is then back on "Borrow goals" with the keep error.
  'start.finish': { args: RunKey; result: readonly NewGoal[] };
}
