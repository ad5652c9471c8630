// Goals that live in another scorecard and count here too.
import type { FullScorecardPage } from '../../core';
import { ViewBadge, ViewFace } from '../../scoring';
import { GoalLink } from '../../components';

export function AlsoCounts({ rows }: { readonly rows: FullScorecardPage['also'] }) {
  return (
    <section className="tile sc-also" aria-labelledby="sc-also-title">
      <h2 id="sc-also-title">Also counts here</h2>
      <p className="sc-muted">
        These goals live in another scorecard and count toward this score too, at the lowest rank.
      </p>
      <ul className="sc-goal-list">
        {rows.map((row) => (
          <li key={row.id}>
            <GoalLink goalId={row.id} className="sc-list-goal">
              <ViewFace view={row.view} size={28} title="" />
              <span className="sc-list-words">
                <span className="sc-row-name">{row.name}</span>
                <span className="sc-muted">{row.line}</span>
              </span>
              <ViewBadge view={row.view} showScore />
            </GoalLink>
          </li>
        ))}
      </ul>
    </section>
  );
}
