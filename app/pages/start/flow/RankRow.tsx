// One kept goal on "Choose and rank": its grip, its rank or the Later clock, its name and
// target, the arrows that move it one place, and for a goal that becomes active the panel
// with its why and its target.
import { ArrowDown, ArrowUp, ChevronDown, Clock } from 'lucide-react';
import { useId, useLayoutEffect, useRef, useState, type ReactNode } from 'react';
import { GrowingTextArea, moveKey } from '../../../components';
import type { RankRow as RankRowView } from '../../../core';
import { Term } from '../../../glossary';
import { TargetEditor } from './TargetEditor';
import type { Act } from './useFlow';

type Direction = 'up' | 'down';

export interface RankRowProps {
  readonly row: RankRowView;
  // Every key in rank order, and where this row stands among them.
  readonly keys: readonly string[];
  readonly index: number;
  readonly grip: ReactNode;
  readonly act: Act;
  readonly onReorder: (keys: readonly string[]) => void;
}

export function RankRow({ row, keys, index, grip, act, onReorder }: RankRowProps) {
  const first = index === 0;
  const last = index === keys.length - 1;
  const up = useRef<HTMLButtonElement>(null);
  const down = useRef<HTMLButtonElement>(null);
  // The arrow pressed, to be given the focus back once the row stands in its new place: moving
  // the row in the page takes the focus from it. At the top or bottom the pressed arrow is gone
  // and the other one takes the focus. Only the draw that follows the press looks at it, so a
  // refused move leaves nothing behind.
  const pressed = useRef<{ direction: Direction; to: number } | null>(null);

  useLayoutEffect(() => {
    const move = pressed.current;
    pressed.current = null;
    if (move?.to !== index) return;
    const direction = move.direction;
    const wanted = direction === 'up' ? (up.current ?? down.current) : (down.current ?? up.current);
    if (wanted !== null && document.activeElement !== wanted) wanted.focus();
  });

  function move(direction: Direction): void {
    const to = direction === 'up' ? index - 1 : index + 1;
    pressed.current = { direction, to };
    onReorder(moveKey(keys, index, to));
  }

  return (
    <div className={row.active ? 'rank-row' : 'rank-row is-later'}>
      <div className="rank-row-main">
        {grip}
        {row.rank === null ? (
          <span className="rank-badge rank-badge-later" role="img" aria-label="Later">
            <Clock aria-hidden="true" size={18} />
          </span>
        ) : (
          <span className="rank-badge" role="img" aria-label={`Rank ${row.rank}`}>
            {row.rank}
          </span>
        )}
        <div className="rank-goal">
          <strong className="rank-name">{row.name}</strong>
          {row.measure === '' ? null : <span className="rank-measure">{row.measure}</span>}
        </div>
        <div className="rank-arrows">
          {first ? (
            <span className="rank-arrow-blank" aria-hidden="true" />
          ) : (
            <button
              ref={up}
              type="button"
              className="icon-btn rank-arrow"
              aria-label={`Move up: ${row.name}`}
              onClick={() => {
                move('up');
              }}
            >
              <ArrowUp aria-hidden="true" size={18} />
            </button>
          )}
          {last ? (
            <span className="rank-arrow-blank" aria-hidden="true" />
          ) : (
            <button
              ref={down}
              type="button"
              className="icon-btn rank-arrow"
              aria-label={`Move down: ${row.name}`}
              onClick={() => {
                move('down');
              }}
            >
              <ArrowDown aria-hidden="true" size={18} />
            </button>
          )}
        </div>
      </div>
      {row.active ? <WhyAndTarget row={row} act={act} /> : null}
    </div>
  );
}

// Drawn only while the row is active, so a goal that drops into Later and comes back finds
// its panel closed again.
function WhyAndTarget({ row, act }: { readonly row: RankRowView; readonly act: Act }) {
  const [open, setOpen] = useState(false);
  const panelId = useId();
  const whyId = useId();
  const whyHintId = useId();
  return (
    <div className="rank-more">
      <div className="rank-toggle-line">
        <button
          type="button"
          className="rank-toggle"
          aria-expanded={open}
          aria-controls={open ? panelId : undefined}
          onClick={() => {
            setOpen(!open);
          }}
        >
          <span>My why and my target</span>
          <ChevronDown aria-hidden="true" size={18} className="rank-chevron" />
        </button>
        {!open && row.noWhy === true ? <span className="chip rank-no-why">No why yet</span> : null}
      </div>
      {open ? (
        <div id={panelId} className="rank-panel">
          <div className="rank-field">
            <label htmlFor={whyId} className="rank-label">
              <Term term="why" />
            </label>
            <GrowingTextArea
              id={whyId}
              placeholder="Why do I want this?"
              aria-describedby={whyHintId}
              value={row.why ?? ''}
              onChange={(why) => {
                act('start.setWhy', { pickKey: row.key, why });
              }}
            />
            <p id={whyHintId} className="rank-hint">
              Your why comes back to you when this goal gets hard.
            </p>
          </div>
          {row.target === undefined ? null : (
            <TargetEditor pickKey={row.key} name={row.name} target={row.target} act={act} />
          )}
        </div>
      ) : null}
    </div>
  );
}
