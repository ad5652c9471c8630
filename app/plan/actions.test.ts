import { beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../core';
import {
  addGoalFromDraft,
  addList,
  addMeDo,
  addMeasure,
  checkIn,
  decideProposal,
  raiseProposals,
  removeCheckIn,
  removeGoal,
  replaceAll,
  setGoalLine,
  setGoalState,
  setScorecard,
  setSettings,
  startFresh,
  toggleMeDo,
} from './actions';
import { replaceData } from './dispatch';
import { navigate } from './screen';
import { getState } from './store';
import type { DraftMeasure, GoalDraft, Plan, PlanField, Proposal } from '../core/plan-types';

const walking: DraftMeasure = {
  kind: 'howOften',
  role: 'do',
  label: 'Days I walked',
  unit: 'days',
  period: 'week',
  target: 5,
};

const draft: GoalDraft = {
  scorecardId: 'healthy',
  area: 'My Body',
  name: 'Walk more',
  want: 'Walk every day',
  why: 'Feel better',
  weeks: 12,
  rhythm: 'daily',
  measures: [walking],
};

function corePlan(): Plan {
  const plan = call('plan.get', {});
  if (!plan.ok) throw new Error(plan.error);
  return plan.value;
}

function unwrap<T>(result: { ok: true; value: T } | { ok: false; error: string }): T {
  if (!result.ok) throw new Error(result.error);
  return result.value;
}

// A plan with one goal, its way to know and an open Me Do, put in unstamped with a change time
// of 0 so that the stamp of the next action shows.
function startWithGoal(): { goalId: string; measureId: string; meDoId: string } {
  unwrap(startFresh());
  const goal = unwrap(addGoalFromDraft(draft, { startDate: '2026-03-02' }));
  const measure = getState().data.measures.find((m) => m.goalId === goal.id);
  const meDo = unwrap(addMeDo({ item: 'Buy shoes', goalId: goal.id }));
  unwrap(replaceData({ ...corePlan(), updatedAt: 0 }));
  return { goalId: goal.id, measureId: measure?.id ?? '', meDoId: meDo.id };
}

function expectDeeplyFrozen(value: unknown, path = 'data'): void {
  if (typeof value !== 'object' || value === null) return;
  expect(Object.isFrozen(value), `${path} is frozen`).toBe(true);
  for (const [key, inner] of Object.entries(value)) expectDeeplyFrozen(inner, `${path}.${key}`);
}

describe('plan actions and the mirror', () => {
  let ids: ReturnType<typeof startWithGoal>;
  beforeEach(() => {
    ids = startWithGoal();
  });

  it.each<[string, () => unknown, PlanField[]]>([
    ['checkIn', () => checkIn(ids.measureId, 3, '2026-03-02'), ['checkIns', 'points', 'updatedAt']],
    ['addList', () => addList('Groceries'), ['lists', 'updatedAt']],
    ['setSettings', () => setSettings({ theme: 'dark' }), ['settings', 'updatedAt']],
    ['setScorecard', () => setScorecard('money', { name: 'Cash' }), ['scorecards', 'updatedAt']],
    ['toggleMeDo', () => toggleMeDo(ids.meDoId), ['meDos', 'points', 'updatedAt']],
    ['setGoalLine', () => setGoalLine('short-1', 'Sleep'), ['goalLines', 'updatedAt']],
    // Stamps even though nothing matches.
    ['removeCheckIn of a missing id', () => removeCheckIn('c-none'), ['updatedAt']],
    ['raiseProposals of nothing', () => raiseProposals([]), []],
  ])('%s replaces only its own fields', (_name, act, changed) => {
    const before = getState().data;
    act();
    const after = getState().data;
    const names = new Set([...Object.keys(before), ...Object.keys(after)] as PlanField[]);
    for (const name of names) {
      expect(after[name] === before[name], name).toBe(!changed.includes(name));
    }
    // No change at all keeps the plan itself, so nobody is told of one.
    expect(after === before).toBe(changed.length === 0);
  });

  it('follows the core through a run of actions, frozen all the way down', () => {
    unwrap(checkIn(ids.measureId, 4, '2026-03-02', 'Felt good'));
    const second = unwrap(checkIn(ids.measureId, 2, '2026-03-03'));
    unwrap(removeCheckIn(second.id));
    unwrap(toggleMeDo(ids.meDoId));
    unwrap(setScorecard('people', { areas: ['Family'] }));
    unwrap(addMeasure(ids.goalId, { ...walking, label: 'Steps', unit: 'steps' }));
    const other = unwrap(addGoalFromDraft({ ...draft, name: 'Swim' }));
    unwrap(setGoalState(other.id, 'later'));
    unwrap(removeGoal(ids.goalId));
    expect(getState().data).toStrictEqual(corePlan());
    expectDeeplyFrozen(getState().data);
    expect(() => {
      (getState().data.goals as unknown[]).push({});
    }).toThrow(TypeError);
  });

  it('takes a changed list as the stretch that changed, keeping every other record', () => {
    unwrap(checkIn(ids.measureId, 1, '2026-03-02'));
    const second = unwrap(checkIn(ids.measureId, 2, '2026-03-03'));
    unwrap(checkIn(ids.measureId, 3, '2026-03-04'));
    const before = getState().data.checkIns;
    unwrap(removeCheckIn(second.id));
    const after = getState().data.checkIns;
    expect(after).toHaveLength(before.length - 1);
    expect(after[0]).toBe(before[0]);
    expect(after[1]).toBe(before[2]);
    expect(getState().data).toStrictEqual(corePlan());
  });

  it('removes an optional field the core no longer holds', () => {
    unwrap(setScorecard('money', { name: 'Cash' }));
    expect(getState().data.scorecards?.money?.name).toBe('Cash');
    unwrap(setScorecard('money', { name: 'Money and Me' }));
    expect('scorecards' in getState().data).toBe(false);
    expect(getState().data).toStrictEqual(corePlan());
  });

  it('hands back the record it made, as the mirror holds it', () => {
    const made = unwrap(checkIn(ids.measureId, 3, '2026-03-02', 'Rain'));
    expect(getState().data.checkIns).toContainEqual(made);
    expect(made).toMatchObject({ measureId: ids.measureId, value: 3, date: '2026-03-02' });
    expect(Object.isFrozen(made)).toBe(true);
  });

  it.each<[string, () => { ok: boolean; error?: string }, string | RegExp]>([
    [
      'a check-in for a missing way to know',
      () => checkIn('m-none', 1),
      'There is no way to know with the id m-none.',
    ],
    ['a way to know for a missing goal', () => addMeasure('g-none', walking), /g-none/],
    [
      'a goal state that does not exist',
      () => setGoalState(ids.goalId, 'paused' as 'done'),
      /paused/,
    ],
    ['a whole plan that is not one', () => replaceAll({ schema: 1 }), /^[A-Z].*\.$/],
  ])('refuses %s, keeping the plan and saying why', (_case, act, says) => {
    const before = getState().data;
    const result = act();
    expect(result.ok).toBe(false);
    expect(result.error).toMatch(says);
    expect(getState().data).toBe(before);
    expect(corePlan()).toStrictEqual(before);
  });
});

describe('deciding a proposal', () => {
  function proposalOpening(route: string): Proposal {
    return {
      id: 'p1',
      kind: 'evaluate',
      title: 'Look at it',
      reason: 'It is time',
      key: `look-${route}`,
      state: 'waiting',
      createdAt: Date.now(),
      options: [{ id: 'o1', label: 'Open', change: { type: 'open', route } }],
    };
  }

  beforeEach(() => {
    unwrap(startFresh());
    // jsdom has no scrolling; navigation scrolls to the top.
    vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    navigate('home');
  });

  it.each([
    ['a known page with an id', 'goal.g1', { name: 'goal', id: 'g1' }, '#goal.g1'],
    ['a known page', 'approvals', { name: 'approvals' }, '#approvals'],
    ['no known page', 'nowhere.x', { name: 'home' }, '#home'],
  ])('with an option that opens %s goes there when it names a page', (_case, route, to, hash) => {
    unwrap(raiseProposals([proposalOpening(route)]));
    expect(decideProposal('p1', 'o1')).toEqual({ ok: true, value: 'approved' });
    expect(getState().route).toEqual(to);
    expect(location.hash).toBe(hash);
    expect(getState().data.proposals[0]?.state).toBe('approved');
  });

  it('stays on the page when the proposal is dismissed', () => {
    unwrap(raiseProposals([proposalOpening('goal.g1')]));
    expect(decideProposal('p1')).toEqual({ ok: true, value: 'dismissed' });
    expect(getState().route).toEqual({ name: 'home' });
  });
});

describe('putting a whole plan in', () => {
  beforeEach(() => {
    unwrap(startFresh());
  });

  it('answers a value that is not a plan with the checker own sentence', () => {
    const before = getState().data;
    const notAPlan = { ...corePlan(), schema: 2 };
    const sentence = unwrap(call('plan.check', { value: notAPlan }));
    expect(sentence).not.toBeNull();
    expect(replaceData(notAPlan)).toEqual({ ok: false, error: sentence });
    expect(replaceData('text')).toMatchObject({ ok: false });
    expect(getState().data).toBe(before);
  });

  it('shows the plan as given, without stamping it', () => {
    const saved = {
      ...corePlan(),
      updatedAt: 12345,
      profile: { ...corePlan().profile, name: 'Ada' },
    };
    expect(replaceData(saved)).toEqual({ ok: true, value: null });
    expect(getState().data).toStrictEqual(saved);
    expect(corePlan()).toStrictEqual(saved);
  });

  it('swaps the whole mirror, also fields only a later version knows', () => {
    unwrap(replaceAll({ ...corePlan(), laterField: { kept: true } }));
    expect(getState().data).toStrictEqual(corePlan());
    expect(getState().data).toHaveProperty('laterField', { kept: true });
    unwrap(startFresh());
    expect(getState().data).not.toHaveProperty('laterField');
    expect(getState().data).toStrictEqual(corePlan());
    expectDeeplyFrozen(getState().data);
  });
});
