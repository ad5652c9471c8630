// A scorecard's first three ranked goals, each a link to its own page; the same on the desk
// and on the phone.
import type { GoalRow } from '../../core';
import { addressOf, navigate } from '../../plan';
import { LevelBadge } from '../../scoring';

export function TopGoals({ goals }: { readonly goals: readonly GoalRow[] }) {
  return (
    <ol className="plans-goals">
      {goals.map((goal) => (
        <li key={goal.id}>
          <a
            className="plans-goal"
            href={`#${addressOf({ name: 'goal', id: goal.id })}`}
            onClick={(event) => {
              event.preventDefault();
              navigate('goal', goal.id);
            }}
          >
            <span className="plans-goal-position">{goal.position}</span>
            <span className="plans-goal-name">{goal.name}</span>
            <LevelBadge level={goal.badge.level} text={goal.badge.text} />
          </a>
        </li>
      ))}
    </ol>
  );
}
