// Words: business terms on or off across the app, a preview of three words, and the whole
// dictionary (folded away at first in the compact form).
import { useState } from 'react';
import { Dictionary, glossary, Term } from '../../glossary';
import { setSettings, toast, usePlanStore } from '../../plan';
import { Section } from './Section';

function flipBusinessTerms(on: boolean): void {
  const done = setSettings({ businessTerms: !on });
  if (!done.ok) toast(done.error);
}

export function WordsSection({ compact = false }: { readonly compact?: boolean }) {
  const on = usePlanStore((state) => state.data.settings.businessTerms);
  const [shown, setShown] = useState(false);
  return (
    <Section
      id="words"
      title="Words"
      intro="Tovrika is a balanced scorecard in everyday words. Every word below has one classic business term behind it."
    >
      <div className="settings-switch">
        <span className="settings-switch-words">
          <span id="settings-words-switch" className="settings-switch-label">
            Show business terms
          </span>
          <span id="settings-words-line" className="settings-switch-line">
            Adds the classic term beside each everyday word, across the whole app.
          </span>
        </span>
        <span className="settings-switch-state">
          <button
            type="button"
            className="settings-switch-track"
            aria-pressed={on}
            aria-labelledby="settings-words-switch"
            aria-describedby="settings-words-line"
            onClick={() => {
              flipBusinessTerms(on);
            }}
          >
            <span className="settings-switch-knob" />
          </button>
          {on ? 'On' : 'Off'}
        </span>
      </div>
      <p className="settings-preview">
        <span>{on ? 'Now showing both:' : 'Now showing everyday words:'}</span>
        <span className="chip">
          <Term term="goal" />
        </span>
        <span className="chip">
          <Term term="measure" />
        </span>
        <span className="chip">
          <Term term="action" />
        </span>
      </p>
      {compact && (
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-expanded={shown}
          onClick={() => {
            setShown(!shown);
          }}
        >
          {shown ? 'Hide the words' : `See all ${String(glossary.length)} words`}
        </button>
      )}
      {(!compact || shown) && <Dictionary />}
    </Section>
  );
}
