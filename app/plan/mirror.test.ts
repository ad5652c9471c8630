import { afterEach, describe, expect, it, vi } from 'vitest';
import { deepFreeze } from './mirror';

function sample() {
  return { checkIns: [{ id: 'c1', note: { text: 'ran' } }], profile: { name: 'Ana' }, n: 1 };
}

describe('deepFreeze', () => {
  afterEach(() => {
    vi.unstubAllEnvs();
  });

  it('freezes everything in development, where a screen writing into a record is caught', () => {
    const plan = deepFreeze(sample());
    expect(
      [plan, plan.checkIns, plan.checkIns[0], plan.checkIns[0]?.note].map(Object.isFrozen),
    ).toEqual([true, true, true, true]);
  });

  it('freezes the plan and its fields in the built program, not each record', () => {
    vi.stubEnv('DEV', false);
    const plan = deepFreeze(sample());
    expect(Object.isFrozen(plan)).toBe(true);
    expect(Object.isFrozen(plan.checkIns)).toBe(true);
    expect(Object.isFrozen(plan.profile)).toBe(true);
    expect(Object.isFrozen(plan.checkIns[0])).toBe(false);
    expect(() => (plan.checkIns as unknown as unknown[]).push({})).toThrow(TypeError);
  });
});
