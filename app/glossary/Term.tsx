import { useId, useState, type FocusEvent, type KeyboardEvent } from 'react';
import { usePlanStore } from '../plan';
import { glossaryByKey, type GlossaryEntry, type GlossaryKey } from './glossary';
import './glossary.css';

export interface TermProps {
  readonly term: GlossaryKey;
  // A button beside the word opens what it means.
  readonly explain?: boolean;
  // For use inside a sentence.
  readonly lower?: boolean;
}

function shownWord(entry: GlossaryEntry, lower: boolean): string {
  const word = entry.everyday;
  return lower ? word.charAt(0).toLowerCase() + word.slice(1) : word;
}

function Business({ entry }: { readonly entry: GlossaryEntry }) {
  const on = usePlanStore((state) => state.data.settings.businessTerms);
  return on ? <span className="term-business"> ({entry.business})</span> : null;
}

function Explained({ entry, lower }: { readonly entry: GlossaryEntry; readonly lower: boolean }) {
  const [open, setOpen] = useState(false);
  const bubbleId = useId();

  function onKeyDown(event: KeyboardEvent<HTMLSpanElement>): void {
    if (event.key !== 'Escape' || !open) return;
    // The bubble is all this Escape closes; a dialog around it stays.
    event.preventDefault();
    event.stopPropagation();
    setOpen(false);
  }

  function onBlur(event: FocusEvent<HTMLSpanElement>): void {
    const next = event.relatedTarget;
    if (next instanceof Node && event.currentTarget.contains(next)) return;
    setOpen(false);
  }

  return (
    <span className="term term-explained" onKeyDown={onKeyDown} onBlur={onBlur}>
      <button
        type="button"
        className="term-button"
        aria-expanded={open}
        aria-controls={open ? bubbleId : undefined}
        onClick={() => {
          setOpen(!open);
        }}
      >
        {shownWord(entry, lower)}
        <Business entry={entry} />
      </button>
      {open ? (
        <span role="note" id={bubbleId} className="term-bubble">
          <strong>{entry.everyday}</strong> {entry.explain}
          <span className="term-bubble-more">
            In business terms: {entry.business}. Example: {entry.example}
          </span>
        </span>
      ) : null}
    </span>
  );
}

// An everyday word of the app, with its business term beside it for those who asked for them.
export function Term({ term, explain = false, lower = false }: TermProps) {
  const entry = glossaryByKey[term];
  if (explain) return <Explained entry={entry} lower={lower} />;
  return (
    <span className="term">
      {shownWord(entry, lower)}
      <Business entry={entry} />
    </span>
  );
}
