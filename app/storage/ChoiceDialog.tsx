// The question of which of two plans to keep. It closes only by choosing, so it offers no
// close button and ignores Escape; the shell places it over the page while a question waits.
import { Dialog } from '../components';
import { call, type PlanSummary as Summary } from '../core';
import type { Plan } from '../plan';
import { savePlanAsFile } from './planFile';
import { useStorageStatus, type Choice, type ChoiceReason, type ChoiceSide } from './status';

interface Words {
  readonly title: string;
  readonly body: string;
  readonly side: Readonly<Record<ChoiceSide, string>>;
  readonly pick: Readonly<Record<ChoiceSide, string>>;
}

export const choiceWords: Readonly<Record<ChoiceReason, Words>> = {
  startNew: {
    title: 'You already have a saved plan',
    body: 'A new plan replaces it once the new plan has something in it. Save your plan as a file first if you want to keep a copy.',
    side: { other: 'My saved plan', here: 'A new plan' },
    pick: { other: 'Go back to my saved plan', here: 'Start a new plan' },
  },
  seed: {
    title: 'This file came with a plan',
    body: 'The plan this file was downloaded with is different from the plan already kept in this browser. Choose which to use here.',
    side: { other: 'The downloaded plan', here: 'Already in this browser' },
    pick: { other: 'Use the downloaded plan', here: 'Keep the plan in this browser' },
  },
};

const fileNames: Readonly<Record<ChoiceSide, string>> = {
  other: 'tovrika-other-plan.json',
  here: 'tovrika-this-plan.json',
};

// Asked once for each plan shown: both sides stay the same while the question waits.
const summaries = new WeakMap<Plan, Summary>();

function summaryOf(plan: Plan): Summary {
  let summary = summaries.get(plan);
  if (summary === undefined) {
    const answer = call('views.planSummary', { plan });
    summary = answer.ok
      ? answer.value
      : { nameLine: plan.profile.name, counts: '', lastChanged: '', nothing: false };
    summaries.set(plan, summary);
  }
  return summary;
}

export function PlanSummary(props: { readonly plan: Plan; readonly fileName: string }) {
  const { plan } = props;
  const { nameLine, counts, lastChanged, nothing } = summaryOf(plan);
  return (
    <div className="plan-summary">
      <p className="plan-summary-name">{nameLine}</p>
      <p>{counts}</p>
      <p>{lastChanged}</p>
      {!nothing && (
        <button type="button" onClick={() => void savePlanAsFile(plan, props.fileName)}>
          Save this one as a file
        </button>
      )}
    </div>
  );
}

export function ChoiceContent(props: { readonly choice: Choice }) {
  const { choice } = props;
  const words = choiceWords[choice.reason];
  return (
    <Dialog title={words.title} role="alertdialog" wide className="choice-dialog">
      <p>{words.body}</p>
      <div className="choice-sides">
        {(['other', 'here'] as const).map((side) => (
          <section key={side} aria-label={words.side[side]} className="choice-side">
            <h3>{words.side[side]}</h3>
            <PlanSummary plan={choice[side]} fileName={fileNames[side]} />
            <button
              type="button"
              className="btn btn-primary"
              onClick={() => {
                choice.pick(side);
              }}
            >
              {words.pick[side]}
            </button>
          </section>
        ))}
      </div>
    </Dialog>
  );
}

// The pending question, if any.
export function ChoiceDialog() {
  const choice = useStorageStatus((status) => status.choice);
  return choice === null ? null : <ChoiceContent choice={choice} />;
}
