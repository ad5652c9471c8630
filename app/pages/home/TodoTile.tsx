// "To Do for Me": the most urgent open Me Dos. A Me Do ticked here stays in its place, ticked,
// until Home is left, so a slip of the finger can be taken back where it happened.
import type { HomeAnswer, HomeMeDo } from '../../core';
import { CheckBox } from '../../components';
import { navigate, openMeDoForm, toggleMeDo } from '../../plan';
import type { MeDo } from '../../plan';
import type { HomeLookup } from './useHome';

export interface TodoProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  // Ticks the Me Do and remembers (or forgets) it as ticked during this visit.
  readonly onToggle: (id: string, nowDone: boolean) => void;
  readonly compact?: boolean;
}

export function TodoTile({ home, lookup, onToggle, compact = false }: TodoProps) {
  const meDos = lookup.plan.meDos;
  const rows = home.meDos.slice(0, compact ? 3 : 5);
  const byId = new Map(meDos.map((m) => [m.id, m]));
  return (
    <section
      className={
        compact ? 'tile home-tile home-todo home-todo-compact' : 'tile home-tile home-todo'
      }
      aria-labelledby={compact ? 'home-todo-title-phone' : 'home-todo-title'}
    >
      <header className="home-tile-head">
        <h2 id={compact ? 'home-todo-title-phone' : 'home-todo-title'}>To Do for Me</h2>
        {meDos.length > 0 && (
          <button
            type="button"
            className="btn btn-quiet btn-small"
            onClick={() => {
              navigate('medos');
            }}
          >
            See all
          </button>
        )}
      </header>
      {rows.length === 0 ? (
        <div className="home-empty">
          <p>
            {meDos.length === 0
              ? 'A Me Do is a to-do with a reason, tied to the life you are planning.'
              : 'Everything here is done.'}
          </p>
          <button
            type="button"
            className="btn"
            onClick={() => {
              openMeDoForm();
            }}
          >
            {meDos.length === 0 ? 'Add your first Me Do' : 'Add a Me Do'}
          </button>
        </div>
      ) : (
        <ul className="home-list">
          {rows.map((entry) => {
            const meDo = byId.get(entry.id);
            if (meDo === undefined) return null;
            return (
              <TodoRow
                key={entry.id}
                entry={entry}
                meDo={meDo}
                compact={compact}
                onToggle={onToggle}
              />
            );
          })}
        </ul>
      )}
      {!compact && rows.length > 0 && (
        <footer className="home-tile-foot">
          <button
            type="button"
            className="btn btn-quiet"
            onClick={() => {
              openMeDoForm();
            }}
          >
            Add a Me Do
          </button>
        </footer>
      )}
    </section>
  );
}

function TodoRow({
  entry,
  meDo,
  compact,
  onToggle,
}: {
  entry: HomeMeDo;
  meDo: MeDo;
  compact: boolean;
  onToggle: TodoProps['onToggle'];
}) {
  const chip = entry.reason !== null && entry.reason !== 'dueToday' ? entry.reasonLabel : null;
  const motivation =
    meDo.motivation !== undefined && meDo.motivation !== '' ? meDo.motivation : null;
  const muted = [entry.dueWords, motivation].filter((part) => part !== null).join(' · ');
  return (
    <li className={meDo.done ? 'home-row home-medo is-done' : 'home-row home-medo'}>
      <CheckBox
        checked={meDo.done}
        label={meDo.item}
        onChange={() => {
          const result = toggleMeDo(meDo.id);
          if (result.ok) onToggle(meDo.id, !meDo.done);
        }}
      />
      <div className="home-row-main">
        <button
          type="button"
          className="home-row-title"
          aria-label={`Edit ${meDo.item}`}
          onClick={() => {
            openMeDoForm({ id: meDo.id });
          }}
        >
          {meDo.item}
        </button>
        {compact ? (
          muted !== '' && <p className="home-muted">{muted}</p>
        ) : (
          <>
            {motivation !== null && <p className="home-motivation">{motivation}</p>}
            {entry.dueWords !== null && <p className="home-muted">{entry.dueWords}</p>}
          </>
        )}
        {/* A phone row is too narrow to give the chip its own column. */}
        {compact && chip !== null && <span className="chip home-chip">{chip}</span>}
      </div>
      {!compact && chip !== null && <span className="chip home-chip">{chip}</span>}
    </li>
  );
}
