// A short list of facts, each named by a label or by a glossary word, with an optional
// trend arrow after its words.
import type { GoalFact, GoalWaysFact } from '../../../core';
import { Term } from '../../../glossary';
import { TrendArrow } from '../../../scoring';

export function Facts({ facts }: { readonly facts: readonly (GoalFact | GoalWaysFact)[] }) {
  return (
    <dl className="goal-facts">
      {facts.map((fact) => {
        const trend = 'trend' in fact ? fact.trend : null;
        return (
          <div key={fact.term ?? fact.label ?? fact.text} className="goal-fact">
            <dt>{fact.term !== null ? <Term term={fact.term} /> : fact.label}</dt>
            <dd>
              {fact.text}
              {trend !== null && (
                <TrendArrow direction={trend.direction} good={trend.good} size={14} />
              )}
            </dd>
          </div>
        );
      })}
    </dl>
  );
}
