import { HeartHandshake } from 'lucide-react';
import { useId } from 'react';
import { call, type SupportCard as SupportCardWords } from '../core';
import './controls.css';

// The words never change while the page runs, so the core is asked once.
let words: SupportCardWords | undefined;

function supportCardWords(): SupportCardWords {
  if (words !== undefined) return words;
  const answer = call('notes.supportCard', {});
  // The boundary around the screen shows the failure; a card with no words would help nobody.
  if (!answer.ok) throw new Error(answer.error);
  words = answer.value;
  return words;
}

// Shown under anything the person wrote that suggests they may harm themselves: where to turn,
// and that this app is not that place.
export function SupportCard() {
  const { heading, body, footnote } = supportCardWords();
  const headingId = useId();
  return (
    <div role="note" aria-labelledby={headingId} className="support-card">
      <HeartHandshake aria-hidden="true" size={24} />
      <div>
        <p id={headingId}>
          <strong>{heading}</strong>
        </p>
        <p>{body}</p>
        <p className="support-card-footnote">{footnote}</p>
      </div>
    </div>
  );
}
