// The lines of the week board: a Me Do (box, and a button that opens it) and a habit or task
// (box or, on a habit's future day, a dashed circle; its goal as a link).
import { Repeat } from 'lucide-react';
import type { WeekActionLine, WeekMeDoLine } from '../../core';
import { CheckBox, GoalLink } from '../../components';
import { openMeDoForm, toggleActionDone } from '../../plan';

export function WeekMeDoRow({
  line,
  onTick,
}: {
  readonly line: WeekMeDoLine;
  readonly onTick: (id: string, done: boolean) => void;
}) {
  return (
    <li className={line.done ? 'week-line is-done' : 'week-line'}>
      <CheckBox
        checked={line.done}
        label={line.item}
        onChange={() => {
          onTick(line.id, line.done);
        }}
      />
      <button
        type="button"
        className="week-line-open"
        onClick={() => {
          openMeDoForm({ id: line.id });
        }}
      >
        <span className="week-line-text">{line.item}</span>
        <span className="week-line-detail">{line.detail}</span>
      </button>
    </li>
  );
}

export function WeekActionRow({ line }: { readonly line: WeekActionLine }) {
  return (
    <li className={line.done ? 'week-line is-done' : 'week-line'}>
      {line.locked ? (
        <span className="week-line-locked" aria-hidden="true" />
      ) : (
        <CheckBox
          checked={line.done}
          label={line.text}
          onChange={() => {
            toggleActionDone(line.id, line.tickDate);
          }}
        />
      )}
      <span className="week-line-main">
        <span className="week-line-text">{line.text}</span>
        {line.goal !== null && (
          <GoalLink goalId={line.goal.id} className="week-line-goal">
            {line.habit && <Repeat aria-hidden="true" size={13} />}
            {line.goal.name}
          </GoalLink>
        )}
      </span>
    </li>
  );
}

export function WeekGroup({
  heading,
  meDos,
  actions,
  onTick,
}: {
  readonly heading: string;
  readonly meDos?: readonly WeekMeDoLine[];
  readonly actions?: readonly WeekActionLine[];
  readonly onTick: (id: string, done: boolean) => void;
}) {
  const count = (meDos?.length ?? 0) + (actions?.length ?? 0);
  if (count === 0) return null;
  return (
    <div className="week-group">
      <h3 className="week-group-head">{heading}</h3>
      <ul className="week-lines">
        {meDos?.map((line) => (
          <WeekMeDoRow key={line.id} line={line} onTick={onTick} />
        ))}
        {actions?.map((line) => (
          <WeekActionRow key={line.id} line={line} />
        ))}
      </ul>
    </div>
  );
}
