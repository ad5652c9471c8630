// The six kinds of measure in the order the form lists them, read once from the core.
import { call } from '../../core';
import type { KindInfo } from '../../core';

let known: readonly KindInfo[] | null = null;

export function measureKinds(): readonly KindInfo[] {
  if (known !== null) return known;
  const answer = call('scoring.kinds', {});
  if (!answer.ok) throw new Error(answer.error);
  known = answer.value;
  return known;
}
