// "Borrow goals": the example people of the scorecard, the goals of the one now open, and the
// person's own goal lines ready to be read into goals. The run decides who is suggested, what
// is kept and which line failed; this step draws its view and hands each press back to it.
import { useId } from 'react';
import { PenLine, Sparkles } from 'lucide-react';
import type { BorrowView, ExamplePersonButton, OwnLine } from '../../../core';
import { GoalCard } from './GoalCard';
import type { Act } from './useFlow';
import './borrow.css';

export interface BorrowStepProps {
  readonly view: BorrowView;
  readonly act: Act;
  // Leads to the goal lines of "For My Eyes Only"; null where that step is not part of the run.
  readonly onWriteLines: (() => void) | null;
}

function PersonButton({
  person,
  act,
}: {
  readonly person: ExamplePersonButton;
  readonly act: Act;
}) {
  const descriptionId = useId();
  return (
    <>
      <button
        type="button"
        className={person.open ? 'borrow-person borrow-person-open' : 'borrow-person'}
        aria-pressed={person.open}
        aria-describedby={descriptionId}
        onClick={() => {
          act('start.openPerson', { personId: person.id });
        }}
      >
        <span className="borrow-avatar" aria-hidden="true">
          {person.initial}
        </span>
        <span className="borrow-person-text">
          <span className="borrow-person-name">{person.name}</span>
          {/* Named by the name alone; the blurb and the flags are its description. */}
          <span className="borrow-person-blurb" aria-hidden="true">
            {person.blurb}
          </span>
          {person.suggested || person.kept !== null || person.seen ? (
            <span className="borrow-flags" aria-hidden="true">
              {person.suggested ? (
                <span className="borrow-flag borrow-flag-suggested">
                  <Sparkles size={14} aria-hidden />
                  Suggested next
                </span>
              ) : null}
              {person.kept !== null ? (
                <span className="borrow-flag borrow-flag-kept">{person.kept}</span>
              ) : null}
              {person.seen ? <span className="borrow-flag">Seen</span> : null}
            </span>
          ) : null}
        </span>
      </button>
      <span id={descriptionId} className="sr-only">
        {person.description}
      </span>
    </>
  );
}

function People({ view, act }: { readonly view: BorrowView; readonly act: Act }) {
  const headingId = useId();
  return (
    <section aria-labelledby={headingId}>
      <h2 id={headingId} className="sr-only">
        {view.heading}
      </h2>
      <div role="group" aria-label="Example people" className="borrow-people">
        {view.people.map((person) => (
          <PersonButton key={person.id} person={person} act={act} />
        ))}
      </div>
    </section>
  );
}

function OpenPerson({
  open,
  act,
}: {
  readonly open: NonNullable<BorrowView['open']>;
  readonly act: Act;
}) {
  const headingId = useId();
  return (
    <section className="borrow-section" aria-labelledby={headingId}>
      <h2 id={headingId}>{open.heading}</h2>
      <p className="borrow-lead">
        Keep the goals that fit you and rate each one, so Tovrika can suggest who to look at next.
      </p>
      {open.roomToGrow !== null ? (
        <p className="borrow-room">
          <Sparkles size={16} aria-hidden />
          <span>
            Matches where you said there is room to grow: <strong>{open.roomToGrow}</strong>
          </span>
        </p>
      ) : null}
      <div className="borrow-cards">
        {open.cards.map((card) => (
          <GoalCard key={card.key} card={card} act={act} />
        ))}
      </div>
    </section>
  );
}

function LineRow({ line, act }: { readonly line: OwnLine; readonly act: Act }) {
  const textId = useId();
  return (
    <li className="borrow-line">
      <div className="borrow-line-text">
        <p id={textId}>{line.text}</p>
        <p className="borrow-line-term">{line.termWords}</p>
        {line.failure !== null ? (
          <p role="alert" className="borrow-line-failure">
            {line.failure}
          </p>
        ) : null}
      </div>
      <button
        type="button"
        className="btn btn-small"
        aria-describedby={textId}
        onClick={() => {
          act('start.turnLine', { lineId: line.id });
        }}
      >
        <Sparkles size={16} aria-hidden />
        Turn into a goal
      </button>
    </li>
  );
}

function NoLines({ onWriteLines }: { readonly onWriteLines: (() => void) | null }) {
  return (
    <div className="borrow-empty">
      <h3>No goal lines yet</h3>
      <p>
        Borrowing from the example people above is enough to start. You can also add goals in your
        own words any time from Tovrika.
      </p>
      {onWriteLines !== null ? (
        <button type="button" className="btn" onClick={onWriteLines}>
          <PenLine size={16} aria-hidden />
          Write goal lines
        </button>
      ) : null}
    </div>
  );
}

function OwnWords({
  view,
  act,
  onWriteLines,
}: {
  readonly view: BorrowView;
  readonly act: Act;
  readonly onWriteLines: (() => void) | null;
}) {
  const headingId = useId();
  const rows = view.lines.filter((line) => line.card === null);
  const cards = view.lines.flatMap((line) => (line.card === null ? [] : [line.card]));
  return (
    <section className="borrow-section" aria-labelledby={headingId}>
      <h2 id={headingId}>In my own words</h2>
      <p className="borrow-lead">{view.ownIntro}</p>
      {view.lines.length === 0 ? (
        <NoLines onWriteLines={view.writeLines ? onWriteLines : null} />
      ) : null}
      {rows.length > 0 ? (
        <ul className="borrow-lines">
          {rows.map((line) => (
            <LineRow key={line.id} line={line} act={act} />
          ))}
        </ul>
      ) : null}
      {cards.length > 0 ? (
        <div className="borrow-cards">
          {cards.map((card) => (
            <GoalCard key={card.key} card={card} act={act} />
          ))}
        </div>
      ) : null}
    </section>
  );
}

export function BorrowStep({ view, act, onWriteLines }: BorrowStepProps) {
  return (
    <div className="borrow">
      <People view={view} act={act} />
      {view.open !== null ? <OpenPerson key={view.open.id} open={view.open} act={act} /> : null}
      <OwnWords view={view} act={act} onWriteLines={onWriteLines} />
    </div>
  );
}
