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
  // Many of them: the everyday word and the business term both take an "s".
  readonly plural?: boolean;
}

function shownWord(entry: GlossaryEntry, lower: boolean, plural: boolean): string {
  const word = plural ? `${entry.everyday}s` : entry.everyday;
  return lower ? word.charAt(0).toLowerCase() + word.slice(1) : word;
}

function Business({ entry, plural }: { readonly entry: GlossaryEntry; readonly plural: boolean }) {
  const on = usePlanStore((state) => state.data.settings.businessTerms);
  if (!on) return null;
  return <span className="term-business">{` (${entry.business}${plural ? 's' : ''})`}</span>;
}

function Explained({
  entry,
  lower,
  plural,
}: {
  readonly entry: GlossaryEntry;
  readonly lower: boolean;
  readonly plural: boolean;
}) {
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
        {shownWord(entry, lower, plural)}
        <Business entry={entry} plural={plural} />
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
export function Term({ term, explain = false, lower = false, plural = false }: TermProps) {
  const entry = glossaryByKey[term];
  if (explain) return <Explained entry={entry} lower={lower} plural={plural} />;
  return (
    <span className="term">
      {shownWord(entry, lower, plural)}
      <Business entry={entry} plural={plural} />
    </span>
  );
}
