import { cleanup, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../core';
import { getState, setProfile } from '../plan';
import { planKey, seedKey, setAsideKey } from './keys';
import { StorageNotices } from './Notices';
import { readSetAside } from './read';
import { resetStorageLayer } from './state';
import { storageStatus } from './status';
import { startUp } from './startup';
import { installStorageDouble, planWith, type StorageDouble } from './testing';

// Every door call the storage layer makes, by method, and whether it handed a plan over.
const doorCalls = vi.hoisted(() => [] as { method: string; planGiven: boolean }[]);
vi.mock('../core', async (importOriginal) => {
  const core = await importOriginal<typeof import('../core')>();
  const counted: typeof core.call = (method, args) => {
    doorCalls.push({ method, planGiven: typeof args === 'object' && 'plan' in args });
    return core.call(method, args);
  };
  return { ...core, call: counted };
});

let storage: StorageDouble;

beforeEach(() => {
  storage = installStorageDouble();
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  history.replaceState(null, '', '#');
});

afterEach(() => {
  cleanup();
  resetStorageLayer();
  vi.useRealTimers();
  document.getElementById('tovrika-seed')?.remove();
  call('dates.setTodayOverride', { date: null });
});

function withSeed(text: string): void {
  const seed = document.createElement('script');
  seed.id = 'tovrika-seed';
  seed.type = 'application/json';
  seed.textContent = text;
  document.body.append(seed);
}

const saved = planWith({ lineage: 1_000, name: 'Sam', updatedAt: 5_000 });

describe('reading the stored plan at start-up', () => {
  it.each([
    ['a plan of a later version', '{"schema":2}'],
    ['text that is not JSON', '{"schema":1,'],
    ['a value that is no plan', 'null'],
  ])('sets %s aside untouched and shows the example plan with the notice', (_, text) => {
    storage.values.set(planKey, text);
    startUp({});
    expect(storage.getItem(setAsideKey)).toBe(text);
    expect(storage.getItem(planKey)).toBeNull();
    expect(getState().data.isSample).toBe(true);
    expect(storageStatus().setAside).toBe(true);
    render(<StorageNotices />);
    expect(screen.getByRole('status').textContent).toContain(
      'A plan in this browser could not be opened by this version of Tovrika.',
    );
  });

  it('keeps unreadable text under the plan key while the set-aside copy is refused', () => {
    storage.values.set(planKey, '{"schema":2}');
    storage.refuse = true;
    startUp({});
    expect(storage.getItem(planKey)).toBe('{"schema":2}');
    expect(readSetAside()).toBe('{"schema":2}');
  });

  it('shows a stored plan, checked, and notes it as the saved plan', () => {
    storage.values.set(planKey, JSON.stringify(saved));
    startUp({});
    expect(getState().data.profile.name).toBe('Sam');
    expect(storageStatus().hasSavedPlan).toBe(true);
    expect(storage.writes).toEqual([]);
  });

  it('treats storage that cannot be read as empty', () => {
    Object.defineProperty(window, 'localStorage', {
      configurable: true,
      get() {
        throw new DOMException('Blocked', 'SecurityError');
      },
    });
    startUp({});
    expect(getState().data.isSample).toBe(true);
    expect(storageStatus().hasSavedPlan).toBe(false);
  });
});

// A saved plan can be large (years of check-ins): the start-up reads it once and never hands
// a whole plan back to the core or reads one out again.
describe('the trips through the core at start-up', () => {
  const wholePlanTrips = ['plan.read', 'plan.put', 'plan.get', 'goals.examplePlan'];
  it.each([
    ['a saved plan', JSON.stringify(saved), ['plan.read'], 'Sam'],
    ['nothing saved', null, ['goals.examplePlan'], 'Jordan'],
    [
      'a saved example plan',
      JSON.stringify({ ...planWith({ lineage: 7, name: 'Old' }), isSample: true }),
      ['plan.read', 'goals.examplePlan'],
      'Jordan',
    ],
  ])('with %s, opens the first plan in one trip', (_, text, trips, name) => {
    if (text !== null) storage.values.set(planKey, text);
    getState();
    doorCalls.length = 0;
    startUp({});
    expect(
      doorCalls.filter((made) => wholePlanTrips.includes(made.method)).map((made) => made.method),
    ).toEqual(trips);
    expect(doorCalls.filter((made) => made.planGiven)).toEqual([]);
    expect(getState().data.profile.name).toBe(name);
    // The mirror is the core's plan, though it was never read out separately.
    const held = call('plan.get', {});
    expect(held.ok && getState().data).toEqual(held.ok && held.value);
  });
});

describe('start-up options', () => {
  it('builds the example plan around the given today', () => {
    startUp({ today: '2026-03-04' });
    const plan = getState().data;
    expect(plan.isSample).toBe(true);
    const built = call('goals.examplePlan', { today: '2026-03-04' });
    const other = call('goals.examplePlan', { today: '2025-07-09' });
    if (!built.ok || !other.ok) throw new Error('the example plan is not in the core');
    const dates = (value: typeof plan) => value.checkIns.map((c) => c.date);
    expect(plan.checkIns.map((c) => c.date)).toEqual(dates(built.value));
    expect(dates(other.value)).not.toEqual(dates(built.value));
    expect(plan.checkIns.every((c) => c.date <= '2026-03-04')).toBe(true);
  });

  it('with fresh, starts a new empty plan on Getting Started without reading storage', () => {
    storage.values.set(planKey, JSON.stringify(saved));
    startUp({ fresh: true });
    const plan = getState().data;
    expect(plan.isSample).toBe(false);
    expect(plan.profile.name).toBe('');
    expect(getState().route).toEqual({ name: 'start' });
    expect(storageStatus().hasSavedPlan).toBe(false);
  });

  it.each([
    ['', {}, { name: 'home' }],
    ['', { fresh: true }, { name: 'start' }],
    ['#goal.g1', {}, { name: 'goal', id: 'g1' }],
    ['#nowhere', {}, { name: 'home' }],
  ])('takes the first route from the address %j', (hash, options, route) => {
    history.replaceState(null, '', hash === '' ? '#' : hash);
    startUp(options);
    expect(getState().route).toEqual(route);
  });

  it('publishes the store with its actions only when asked', () => {
    startUp({});
    expect(window.__TOVRIKA_STORE__).toBeUndefined();
    startUp({ expose: true });
    const exposed = window.__TOVRIKA_STORE__ as { getState: () => unknown; actions: object };
    expect(exposed.getState()).toBe(getState());
    expect(exposed.actions).toHaveProperty('setProfile', setProfile);
    delete window.__TOVRIKA_STORE__;
  });
});

describe('the seed the page came with', () => {
  const seed = planWith({ lineage: 2_000, name: 'Alex', updatedAt: 6_000 });

  it('asks once which plan to keep when it differs from the stored plan', () => {
    storage.values.set(planKey, JSON.stringify(saved));
    withSeed(JSON.stringify(seed));
    startUp({});
    expect(getState().data.profile.name).toBe('Sam');
    expect(storageStatus().choice?.reason).toBe('seed');
    expect(storage.getItem(seedKey)).toBe('2000.6000');

    startUp({});
    expect(storageStatus().choice).toBeNull();
    expect(getState().data.profile.name).toBe('Sam');
  });

  it('puts the seed in and writes it when picked', () => {
    storage.values.set(planKey, JSON.stringify(saved));
    withSeed(JSON.stringify(seed));
    startUp({});
    storageStatus().choice?.pick('other');
    expect(getState().data.profile.name).toBe('Alex');
    expect(storage.planWrites().map((p) => p.profile.name)).toEqual(['Alex']);
    expect(storageStatus().choice).toBeNull();
  });

  it.each([
    ['nothing is stored', null, 'Alex', ['Alex']],
    ['the stored plan is the same plan, newer', { ...seed, updatedAt: 9_000 }, 'Alex', []],
  ])('asks nothing when %s', (_, stored, shown, written) => {
    if (stored !== null) storage.values.set(planKey, JSON.stringify(stored));
    withSeed(JSON.stringify(seed));
    startUp({});
    expect(storageStatus().choice).toBeNull();
    expect(getState().data.profile.name).toBe(shown);
    expect(storage.planWrites().map((p) => p.profile.name)).toEqual(written);
  });

  it.each(['null', 'not json', '{"schema":2}'])('ignores the seed text %s', (text) => {
    withSeed(text);
    startUp({});
    expect(getState().data.isSample).toBe(true);
    expect(storage.getItem(seedKey)).toBeNull();
  });
});
