// The chip naming a way to know's role with its glossary word: "What I do" or "What I get".
import type { MeasureRole } from '../../../core/plan-types';
import { Term } from '../../../glossary';

export function RoleChip({ role }: { readonly role: MeasureRole }) {
  return (
    <span className={`chip goal-role-chip goal-role-${role}`}>
      <Term term={role === 'do' ? 'doing' : 'getting'} />
    </span>
  );
}
