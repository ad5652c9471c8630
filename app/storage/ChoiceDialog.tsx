// The question of which of two plans to keep. It closes only by choosing, so it offers no
// close button and ignores Escape; the shell places it over the page while a question waits.
import { Dialog } from '../components';
import { callJson } from '../core';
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

function counted(count: number, one: string, many: string): string {
  return `${count.toLocaleString('en-US')} ${count === 1 ? one : many}`;
}

// The local calendar day of a moment, as the plan writes days.
function dayOf(moment: number): string {
  const at = new Date(moment);
  const two = (n: number) => String(n).padStart(2, '0');
  return `${String(at.getFullYear()).padStart(4, '0')}-${two(at.getMonth() + 1)}-${two(at.getDate())}`;
}

function longDate(moment: number): string {
  const words = callJson('dates.longDate', { date: dayOf(moment) });
  return words.ok && typeof words.value === 'string' ? words.value : dayOf(moment);
}

export function PlanSummary(props: { readonly plan: Plan; readonly fileName: string }) {
  const { plan } = props;
  const name = plan.profile.name.trim();
  const nothing = name === '' && plan.goals.length === 0;
  const counts = [
    counted(plan.goals.length, 'goal', 'goals'),
    counted(plan.checkIns.length, 'check-in', 'check-ins'),
    counted(plan.journal.length, 'journal entry', 'journal entries'),
  ].join(', ');
  return (
    <div className="plan-summary">
      <p className="plan-summary-name">
        {name !== '' ? name : nothing ? 'Nothing in it yet' : 'No name yet'}
      </p>
      <p>{counts}</p>
      <p>Last changed {longDate(plan.updatedAt)}</p>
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
