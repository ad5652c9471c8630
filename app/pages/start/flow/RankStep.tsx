// "Choose and rank": the kept goals in the order they will be created, the ones that fit
// among the active goals above the Later line. The run decides ranks, the line and every
// sentence; this screen draws them and hands each move and edit back to the run.
import { SortableList } from '../../../components';
import type { RankView } from '../../../core';
import { RankRow } from './RankRow';
import type { Act } from './useFlow';
import './rank.css';

export interface RankStepProps {
  readonly view: RankView;
  readonly act: Act;
  // Back to "Borrow goals", for a run with nothing kept.
  readonly onBorrow: () => void;
}

export function RankStep({ view, act, onBorrow }: RankStepProps) {
  if (view.rows.length === 0) {
    return (
      <section className="tile rank-empty" aria-labelledby="start-rank-empty">
        <h2 id="start-rank-empty">No goals kept yet</h2>
        <p>Go back one step and keep at least one goal. Then you can put them in order here.</p>
        <button type="button" className="btn btn-primary" onClick={onBorrow}>
          Borrow goals
        </button>
      </section>
    );
  }

  const keys = view.rows.map((row) => row.key);
  const rowOf = new Map(view.rows.map((row, index) => [row.key, { row, index }]));
  const reorder = (next: readonly string[]): void => {
    act('start.reorder', { keys: next });
  };

  return (
    <div className="rank">
      {view.notice === null ? null : (
        <p className="rank-notice">
          <strong>{view.notice.bold}</strong> {view.notice.rest}
        </p>
      )}
      <p className="rank-how">Drag a goal by its handle, or use the arrows, to change the order.</p>
      <SortableList
        className="rank-list"
        keys={keys}
        label="My goals in rank order"
        nameOf={(key) => rowOf.get(key)?.row.name}
        onReorder={reorder}
        {...(view.laterFrom === null ? {} : { dividerBefore: view.laterFrom })}
        divider={
          <div className="rank-divider" role="group" aria-label="Later">
            <span className="rank-divider-word">Later</span>
            <span className="rank-divider-text">
              Goals below this line wait until you make room.
            </span>
          </div>
        }
        renderRow={(key, _shownAt, grip) => {
          const found = rowOf.get(key);
          if (found === undefined) return null;
          return (
            <RankRow
              row={found.row}
              keys={keys}
              index={found.index}
              grip={grip}
              act={act}
              onReorder={reorder}
            />
          );
        }}
      />
      <p className="rank-note">{view.note}</p>
    </div>
  );
}
