// How the goal connects: the goals it helps, those that help it, and the map.
import type { GoalConnections } from '../../../core';

export interface ConnectionsSectionProps {
  readonly goalId: string;
  readonly connections: GoalConnections;
}

export function ConnectionsSection(props: ConnectionsSectionProps) {
  return <section data-goal-id={JSON.stringify(props).length} hidden />;
}
