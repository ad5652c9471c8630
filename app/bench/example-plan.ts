// The example plan for the day the benchmarks take as today on it.
import { call } from '../core';
import type { Plan } from '../plan';

export const exampleToday = '2025-03-04';

export function examplePlan(): Plan {
  const built = call('goals.examplePlan', { today: exampleToday });
  if (!built.ok) throw new Error(`No example plan: ${built.error}`);
  return built.value;
}
