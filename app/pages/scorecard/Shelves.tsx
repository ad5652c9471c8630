// The scorecard's goals in Later, which can be made active while there is room, and in Done.
import type { ScorecardShelf } from '../../core';
import { setGoalState, toast } from '../../plan';
import { ViewBadge, ViewFace } from '../../scoring';
import { GoalLink } from '../../components';

function ShelfRow({
  row,
  children,
}: {
  readonly row: ScorecardShelf['rows'][number];
  readonly children?: React.ReactNode;
}) {
  return (
    <li className="sc-shelf-row">
      <GoalLink goalId={row.id} className="sc-list-goal">
        <ViewFace view={row.view} size={28} title="" />
        <span className="sc-list-words">
          <span className="sc-row-name">{row.name}</span>
          {(row.line ?? row.area) !== null && (
            <span className="sc-muted">{row.line ?? row.area}</span>
          )}
        </span>
        <ViewBadge view={row.view} showScore />
      </GoalLink>
      {children}
    </li>
  );
}

export function LaterShelf({ shelf }: { readonly shelf: ScorecardShelf }) {
  return (
    <section className="tile sc-shelf" aria-labelledby="sc-later-title">
      <header className="sc-section-head">
        <h2 id="sc-later-title">Later</h2>
        <span className="sc-muted">{shelf.count}</span>
      </header>
      {shelf.full != null && <p className="sc-hint">{shelf.full}</p>}
      <ul className="sc-goal-list">
        {shelf.rows.map((row) => (
          <ShelfRow key={row.id} row={row}>
            <button
              type="button"
              className="btn btn-small"
              aria-label={`Make active: ${row.name}`}
              disabled={row.canActivate !== true}
              onClick={() => {
                const made = setGoalState(row.id, 'active');
                if (!made.ok) toast(made.error);
              }}
            >
              Make active
            </button>
          </ShelfRow>
        ))}
      </ul>
    </section>
  );
}

export function DoneShelf({ shelf }: { readonly shelf: ScorecardShelf }) {
  return (
    <section className="tile sc-shelf" aria-labelledby="sc-done-title">
      <header className="sc-section-head">
        <h2 id="sc-done-title">Done</h2>
        <span className="sc-muted">{shelf.count}</span>
      </header>
      <ul className="sc-goal-list">
        {shelf.rows.map((row) => (
          <ShelfRow key={row.id} row={{ ...row, line: row.area }}>
            <span className="chip">Done</span>
          </ShelfRow>
        ))}
      </ul>
    </section>
  );
}
