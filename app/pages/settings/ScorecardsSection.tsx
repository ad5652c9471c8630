// My scorecards: an editor for each of the four, in their fixed order; folded away at first
// in the compact form.
import { useState } from 'react';
import { selectEffectiveScorecards, usePlanStore } from '../../plan';
import { pageAnswer } from '../pageAnswer';
import { ScorecardEditor } from './ScorecardEditor';
import { Section } from './Section';

const deskIntro =
  'A balanced scorecard keeps four sides of life in view at once. The four are yours to name: if Money and Me is not where your attention goes, make it God and Me, or Home and Me, with a question of its own and the areas inside it. Your goals stay where they are.';
const phoneIntro =
  'The four are yours to name: Money and Me can be God and Me, with its own question, areas and color.';

export function ScorecardsSection({ compact = false }: { readonly compact?: boolean }) {
  const scorecards = usePlanStore(selectEffectiveScorecards);
  const plan = usePlanStore((state) => state.data);
  const editors = pageAnswer(plan, 'views.scorecardEditors', {});
  const [shown, setShown] = useState(false);
  return (
    <Section id="scorecards" title="My scorecards" intro={compact ? phoneIntro : deskIntro}>
      {compact && (
        <button
          type="button"
          className="btn btn-small"
          aria-expanded={shown}
          onClick={() => {
            setShown(!shown);
          }}
        >
          {shown ? 'Hide the four' : 'Make them mine'}
        </button>
      )}
      {(!compact || shown) && (
        <div className="settings-editors">
          {scorecards.map((scorecard) => {
            const words = editors.scorecards.find((w) => w.id === scorecard.id);
            return words === undefined ? null : (
              <ScorecardEditor
                key={scorecard.id}
                scorecard={scorecard}
                editors={editors}
                words={words}
              />
            );
          })}
        </div>
      )}
    </Section>
  );
}
