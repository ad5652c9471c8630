// The scorecard's ranked goals: put in order by dragging, by keyboard or with the move
// buttons; every new order is stored at once, and rank 1 counts the most in the score.
import { useLayoutEffect, useRef, useState } from 'react';
import type { FullScorecardPage } from '../../core';
import { moveKey, SortableList } from '../../components';
import { Term } from '../../glossary';
import { navigate, reorderGoals, toast } from '../../plan';
import { rankWords } from './rankWords';
import { RankedRow } from './RankedRow';

export function RankedGoals({ answer }: { readonly answer: FullScorecardPage }) {
  const { ranked } = answer;
  const rows = ranked.rows;
  const keys = rows.map((row) => row.id);
  const [moved, setMoved] = useState('');
  const buttons = useRef(new Map<string, HTMLButtonElement>());
  const refocus = useRef<{ id: string; by: -1 | 1 } | null>(null);

  function store(order: readonly string[]): boolean {
    const done = reorderGoals(answer.id, order);
    if (!done.ok) toast(done.error);
    return done.ok;
  }

  function move(goalId: string, by: -1 | 1): void {
    const from = keys.indexOf(goalId);
    const to = from + by;
    if (from < 0 || to < 0 || to >= keys.length) return;
    if (!store(moveKey(keys, from, to))) return;
    refocus.current = { id: goalId, by };
    const name = rows[from]?.name ?? rankWords.unnamed;
    setMoved(rankWords.droppedOver(name, to + 1, keys.length));
  }

  // The moved row is drawn anew in its place: keep the focus on the button that moved it, or
  // on its other button once it reaches the end it was moving to.
  useLayoutEffect(() => {
    const wanted = refocus.current;
    if (wanted === null) return;
    refocus.current = null;
    const same = buttons.current.get(`${wanted.id}:${wanted.by}`);
    const other = buttons.current.get(`${wanted.id}:${-wanted.by}`);
    const target = same !== undefined && !same.disabled ? same : other;
    if (target !== undefined && document.activeElement !== target) target.focus();
  });

  return (
    <section className="tile sc-ranked" aria-labelledby="sc-ranked-title">
      <header className="sc-section-head">
        <h2 id="sc-ranked-title">
          <Term term="goal" plural />
        </h2>
        <span className="sc-muted">{answer.activeText}</span>
      </header>
      {ranked.none !== null ? (
        <div className="sc-none">
          <p>{ranked.none}</p>
          <button
            type="button"
            className="btn btn-primary"
            onClick={() => {
              navigate('newGoal', answer.id);
            }}
          >
            {ranked.addFirst}
          </button>
        </div>
      ) : (
        <>
          {rows.length >= 2 && (
            <p className="sc-hint">
              {'Drag, or use the arrows, to put what matters most first. '}
              <Term term="rank" explain />
              {' 1 counts the most in the score.'}
            </p>
          )}
          <SortableList
            keys={keys}
            label={`Goals of ${answer.name} in rank order`}
            nameOf={(key) => rows.find((row) => row.id === key)?.name}
            words={rankWords}
            onReorder={store}
            className="sc-sortable"
            renderRow={(key, index, grip) => {
              const row = rows.find((r) => r.id === key);
              if (row === undefined) return null;
              return (
                <RankedRow
                  row={row}
                  rankText={rows[index]?.rankText ?? row.rankText}
                  grip={grip}
                  first={index === 0}
                  last={index === rows.length - 1}
                  onMove={move}
                  buttonRef={(id, by, node) => {
                    if (node === null) buttons.current.delete(`${id}:${by}`);
                    else buttons.current.set(`${id}:${by}`, node);
                  }}
                />
              );
            }}
          />
          <div className="sr-only" role="status" aria-live="polite" aria-atomic="true">
            {moved}
          </div>
        </>
      )}
    </section>
  );
}
