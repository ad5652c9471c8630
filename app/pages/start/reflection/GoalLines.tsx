// "Goals on my mind": short lines in the person's own words, which later steps can turn into
// goals. Each list offers one empty field past its last filled line, as the core counts them.
import { SupportCard } from '../../../components';
import type { ReflectionView } from '../../../core';
import { setGoalLine, usePlanStore } from '../../../plan';
import { goalLineLists } from './questions';
import type { GoalLineList } from './questions';

interface ListProps {
  readonly list: GoalLineList;
  readonly shown: number;
  readonly crisis: readonly string[];
}

function LineList({ list, shown, crisis }: ListProps) {
  const stored = usePlanStore((state) => state.data.goalLines);
  const titleId = `start-goals-${list.term}`;
  return (
    <div role="group" aria-labelledby={titleId} className="reflection-goal-list">
      <h3 id={titleId}>{list.title}</h3>
      <p className="reflection-hint">{list.hint}</p>
      <ol className="reflection-goal-lines">
        {list.lines.slice(0, shown).map((line, index) => (
          <li key={line.id}>
            <div className="reflection-goal-line">
              <span className="reflection-goal-number" aria-hidden="true">
                {index + 1}
              </span>
              <input
                id={`start-${line.id}`}
                type="text"
                maxLength={140}
                placeholder={line.placeholder}
                aria-label={`${list.stem} ${index + 1}`}
                value={stored?.[line.id] ?? ''}
                onChange={(event) => {
                  setGoalLine(line.id, event.target.value);
                }}
              />
            </div>
            {crisis.includes(line.id) ? <SupportCard /> : null}
          </li>
        ))}
      </ol>
    </div>
  );
}

export function GoalLines({ view }: { readonly view: ReflectionView }) {
  return (
    <section id="start-goals" className="tile reflection-tile" aria-labelledby="start-goals-title">
      <header className="reflection-tile-head">
        <h2 id="start-goals-title">Goals on my mind</h2>
        <p>
          One line each, in your own words. Unlike the private answers above, these lines are part
          of your plan: you can turn them into goals when you choose goals for a scorecard, and
          Ostrel reads them if you ask it to draft your mission.
        </p>
      </header>
      <div className="reflection-goal-lists">
        {goalLineLists.map((list) => (
          <LineList
            key={list.term}
            list={list}
            shown={view.goalLineFields[list.term]}
            crisis={view.crisis}
          />
        ))}
      </div>
    </section>
  );
}
