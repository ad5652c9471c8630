// Today's habits, ticked for today; the list shows three until it is opened up.
import type { HomeAnswer } from '../../core';
import { CheckBox } from '../../components';
import { toggleActionDone } from '../../plan';
import type { HomeLookup } from './useHome';

export interface HabitListProps {
  readonly home: HomeAnswer;
  readonly lookup: HomeLookup;
  readonly expanded: boolean;
  readonly onExpand: (expanded: boolean) => void;
  // The phone's second line is the goal alone.
  readonly compact?: boolean;
}

const shownWhenClosed = 3;

export function HabitList({ home, lookup, expanded, onExpand, compact = false }: HabitListProps) {
  const habits = home.habits;
  if (habits.length === 0) return null;
  const actions = new Map(lookup.plan.actions.map((a) => [a.id, a]));
  const shown = expanded ? habits : habits.slice(0, shownWhenClosed);
  return (
    <div className="home-habits">
      <h3>Habits for today</h3>
      <ul className="home-list">
        {shown.map((habit) => {
          const action = actions.get(habit.id);
          if (action === undefined) return null;
          const goalName = lookup.goal(habit.goalId)?.name ?? '';
          return (
            <li key={habit.id} className={habit.doneNow ? 'home-row is-done' : 'home-row'}>
              <CheckBox
                checked={habit.doneNow}
                label={action.text}
                onChange={() => {
                  toggleActionDone(habit.id);
                }}
              />
              <div className="home-row-main">
                <p className="home-row-label">{action.text}</p>
                <p className="home-muted">
                  {compact ? goalName : `${habit.rhythmWords} · ${goalName}`}
                </p>
              </div>
            </li>
          );
        })}
      </ul>
      {habits.length > shownWhenClosed && (
        <button
          type="button"
          className="btn btn-quiet btn-small"
          aria-expanded={expanded}
          onClick={() => {
            onExpand(!expanded);
          }}
        >
          {expanded ? 'Show fewer habits' : `Show all ${habits.length} habits`}
        </button>
      )}
    </div>
  );
}
