// The goal's journal: a field for a new entry and the entries, newest first.
import { useId, useState } from 'react';
import type { GoalJournal, GoalJournalEntry } from '../../../core';
import { GrowingTextArea } from '../../../components';
import { addJournal, navigate, toast } from '../../../plan';
import { Face } from '../../../scoring';
import { LinkHost } from '../actions/LinkHost';
import '../actions/actions.css';

export interface JournalSectionProps {
  readonly goalId: string;
  readonly journal: GoalJournal;
}

function Entry({ entry }: { readonly entry: GoalJournalEntry }) {
  return (
    <li className="journal-entry">
      <p className="journal-entry-head">
        {entry.mood !== null && (
          <Face level={entry.mood.level} size={18} title={entry.mood.title} />
        )}
        <span>{entry.day}</span>
        {entry.mood !== null && <span>{entry.mood.felt}</span>}
      </p>
      <p className="journal-entry-text">{entry.text}</p>
      <LinkHost link={entry.link} />
    </li>
  );
}

export function JournalSection({ goalId, journal }: JournalSectionProps) {
  const id = useId();
  const [text, setText] = useState('');
  const blank = text.trim() === '';

  function save(): void {
    if (blank) return;
    const saved = addJournal({ text, goalId });
    if (!saved.ok) {
      toast(saved.error);
      return;
    }
    setText('');
    toast('Entry saved', 'good');
  }

  return (
    <section className="goal-section goal-journal" aria-labelledby={`${id}-heading`}>
      <div className="goal-section-head">
        <h2 id={`${id}-heading`}>Journal</h2>
        <button
          type="button"
          className="btn btn-quiet btn-small"
          onClick={() => {
            navigate('notes');
          }}
        >
          Open Me Notes
        </button>
      </div>
      <div className="field">
        <label className="field-label" htmlFor={`${id}-text`}>
          Write a journal entry about this goal
        </label>
        <GrowingTextArea
          id={`${id}-text`}
          placeholder="What helped? What got in the way?"
          value={text}
          onChange={setText}
        />
        <span className="field-hint">Private. Journal entries are never scored.</span>
      </div>
      <button type="button" className="btn btn-primary" disabled={blank} onClick={save}>
        Save entry
      </button>
      {journal.entries.length > 0 && (
        <ul className="journal-entries">
          {journal.entries.map((entry) => (
            <Entry key={entry.id} entry={entry} />
          ))}
        </ul>
      )}
    </section>
  );
}
