import { describe, expect, it } from 'vitest';
import type { CheckIn } from '../../plan';
import { checkInsOf } from './rows';

const at = (id: string, measureId: string, date: string): CheckIn => ({
  id,
  measureId,
  date,
  value: 1,
  at: 0,
});

describe('the check-ins of one way to know', () => {
  const list = [
    at('a', 'walk', '2025-03-01'),
    at('b', 'read', '2025-03-01'),
    at('c', 'walk', '2025-03-02'),
  ];

  it.each([
    ['walk', ['a', 'c']],
    ['read', ['b']],
    ['swim', []],
  ])('%s has its own check-ins, in the plan order', (measureId, ids) => {
    expect(checkInsOf(list, measureId).map((c) => c.id)).toEqual(ids);
  });

  it('follows a new version of the list rather than the one split before', () => {
    expect(checkInsOf(list, 'walk')).toHaveLength(2);
    const next = [...list, at('d', 'walk', '2025-03-03')];
    expect(checkInsOf(next, 'walk').map((c) => c.id)).toEqual(['a', 'c', 'd']);
    expect(checkInsOf(list, 'walk')).toHaveLength(2);
  });
});
