// The to-do or the done list in its panel: the rows, or what is said when there are none.
import type { MeDoList } from '../../core';
import { MeDoRowView } from './MeDoRowView';

export interface MeDoListPanelProps {
  readonly list: MeDoList;
  // The phone names the panel for assistive technology only and shows compact rows.
  readonly phone: boolean;
  readonly onShowAll: () => void;
  // The to-do list passes each row's index so a ticked row lingers there.
  readonly onTick: (id: string, done: boolean, index?: number) => void;
  readonly ranked: boolean;
}

export function MeDoListPanel({ list, phone, onShowAll, onTick, ranked }: MeDoListPanelProps) {
  const headingId = ranked ? 'medos-todo-heading' : 'medos-done-heading';
  return (
    <section
      className="tile medos-panel"
      aria-labelledby={phone ? undefined : headingId}
      aria-label={phone ? list.heading : undefined}
    >
      {!phone && (
        <header className="medos-panel-head">
          <h2 id={headingId}>{list.heading}</h2>
          <p className="muted">{list.note}</p>
        </header>
      )}
      {list.empty !== null ? (
        <div className="medos-panel-empty">
          <p>{list.empty.text}</p>
          {list.empty.showAll && (
            <button type="button" className="btn btn-small" onClick={onShowAll}>
              Show all
            </button>
          )}
        </div>
      ) : (
        <ul className="medos-rows">
          {list.rows.map((row, index) => (
            <MeDoRowView
              key={row.id}
              row={row}
              compact={phone}
              index={ranked && !row.done ? index : undefined}
              onTick={onTick}
            />
          ))}
        </ul>
      )}
    </section>
  );
}
