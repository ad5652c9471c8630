// The blocks of "My profile": mission, vision, focus areas, goal lines and, once there is one,
// what the deeper questions say. Each block has its own way back to the answers behind it.
import { useId, type ReactNode } from 'react';
import { Pencil } from 'lucide-react';
import type { GoalLineForOthers, GoalLineTerm, ProfileView } from '../../../core';
import { Term } from '../../../glossary';
import type { EditTarget } from '../targets';

interface BlockProps {
  readonly heading: ReactNode;
  readonly editLabel: string;
  readonly target: EditTarget;
  readonly onEdit: (target: EditTarget) => void;
  readonly wide?: boolean;
  readonly children: ReactNode;
}

function Block({ heading, editLabel, target, onEdit, wide = false, children }: BlockProps) {
  const headingId = useId();
  return (
    <section
      className={wide ? 'tile profile-block profile-block-wide' : 'tile profile-block'}
      aria-labelledby={headingId}
    >
      <div className="profile-block-top">
        <h2 id={headingId}>{heading}</h2>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-label={editLabel}
          onClick={() => {
            onEdit(target);
          }}
        >
          <Pencil size={16} aria-hidden />
          Edit
        </button>
      </div>
      {children}
    </section>
  );
}

function Empty({ children }: { readonly children: string }) {
  return <p className="profile-muted">{children}</p>;
}

function Quote({ text, empty }: { readonly text: string; readonly empty: string }) {
  if (text === '') return <Empty>{empty}</Empty>;
  return (
    <blockquote className="profile-quote">
      <p>{text}</p>
    </blockquote>
  );
}

const termTitles: readonly { term: GoalLineTerm; title: string }[] = [
  { term: 'short', title: 'In the next few months' },
  { term: 'long', title: 'In the next few years' },
];

function GoalLines({ lines }: { readonly lines: readonly GoalLineForOthers[] }) {
  if (lines.length === 0) {
    return (
      <Empty>
        No goal lines yet. You can still borrow goals from example people in the next step.
      </Empty>
    );
  }
  return termTitles.map(({ term, title }) => {
    const group = lines.filter((line) => line.term === term);
    if (group.length === 0) return null;
    return (
      <div key={term} className="profile-lines">
        <h3>{title}</h3>
        <ul>
          {group.map((line) => (
            <li key={line.id}>{line.text}</li>
          ))}
        </ul>
      </div>
    );
  });
}

export function ProfileBlocks({
  view,
  onEdit,
}: {
  readonly view: ProfileView;
  readonly onEdit: (target: EditTarget) => void;
}) {
  return (
    <div className="profile-blocks">
      <Block
        heading={<Term term="mission" />}
        editLabel="Edit my mission"
        target="mission"
        onEdit={onEdit}
      >
        <Quote
          text={view.mission}
          empty="No mission yet. One sentence is plenty, and there are examples to borrow."
        />
      </Block>
      <Block
        heading={<Term term="vision" />}
        editLabel="Edit my vision"
        target="vision"
        onEdit={onEdit}
      >
        <Quote
          text={view.vision}
          empty="No vision yet. Picture the life you are working toward and say it in a sentence or two."
        />
      </Block>
      <Block
        heading="Focus on Me"
        editLabel="Edit my answers for Focus on Me"
        target="focus"
        onEdit={onEdit}
      >
        {view.focusAreas.length === 0 ? (
          <Empty>
            Rate the statements in Get to know me and the places with the most room to grow show up
            here.
          </Empty>
        ) : (
          <>
            <ul className="chips profile-focus">
              {view.focusAreas.map((area) => (
                <li key={area.tag} className="chip profile-chip">
                  {area.label}
                </li>
              ))}
            </ul>
            <p className="profile-note">
              The places you agreed with least in Get to know me. Good spots for a first goal.
            </p>
          </>
        )}
      </Block>
      <Block
        heading="Goals on my mind"
        editLabel="Edit my goal lines"
        target="goals"
        onEdit={onEdit}
      >
        <GoalLines lines={view.goalLines} />
      </Block>
      {view.traits.length === 0 ? null : (
        <Block
          heading="What I notice about myself"
          editLabel="Edit my answers to the deeper questions"
          target="deeper"
          onEdit={onEdit}
          wide
        >
          <ul className="profile-traits">
            {view.traits.map((trait) => (
              <li key={trait.trait}>
                <strong>{trait.name}.</strong> {trait.words}
              </li>
            ))}
          </ul>
        </Block>
      )}
    </div>
  );
}
