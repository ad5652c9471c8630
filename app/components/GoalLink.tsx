// A goal named in a list: a link to its own page.
import type { ReactNode } from 'react';
import { addressOf, navigate } from '../plan';

export function GoalLink({
  goalId,
  className,
  label,
  children,
}: {
  readonly goalId: string;
  readonly className?: string;
  readonly label?: string;
  readonly children: ReactNode;
}) {
  return (
    <a
      className={className === undefined ? 'sc-goal-link' : `sc-goal-link ${className}`}
      href={`#${addressOf({ name: 'goal', id: goalId })}`}
      aria-label={label}
      onClick={(event) => {
        event.preventDefault();
        navigate('goal', goalId);
      }}
    >
      {children}
    </a>
  );
}
