// The hub's way back to the person's own answers: the reflection, the profile and the
// optional personality questions, each a page of its own.
import { ChevronRight, Lock, Sparkles, UserRound } from 'lucide-react';
import type { LucideIcon } from 'lucide-react';
import { useKnowMeSummary } from './knowme/useKnowMe';
import { openSinglePage, type SinglePageKind } from './opening';

interface Row {
  readonly kind: SinglePageKind;
  readonly icon: LucideIcon;
  readonly title: string;
  readonly line: string;
}

export function AboutMe() {
  const summary = useKnowMeSummary();
  const rows: readonly Row[] = [
    {
      kind: 'reflection',
      icon: Lock,
      title: 'For My Eyes Only',
      line: 'Your private reflection, your goal lines, and your mission and vision.',
    },
    {
      kind: 'profile',
      icon: UserRound,
      title: 'My profile',
      line: 'Your photo, mission, vision, focus and style on one page.',
    },
    { kind: 'personality', icon: Sparkles, title: 'Want to go deeper?', line: summary.hubLine },
  ];
  return (
    <section className="start-about" aria-labelledby="start-about-title">
      <h2 id="start-about-title">About me</h2>
      <ul className="start-links">
        {rows.map(({ kind, icon: Icon, title, line }) => (
          <li key={kind}>
            <button
              type="button"
              className="tile start-link"
              onClick={() => {
                openSinglePage(kind);
              }}
            >
              <Icon aria-hidden="true" size={22} />
              <span>
                <strong>{title}</strong>
                <span className="start-link-line">{line}</span>
              </span>
              <ChevronRight aria-hidden="true" size={20} />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
