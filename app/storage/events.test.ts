import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { getState, setProfile } from '../plan';
import { planKey } from './keys';
import { resetStorageLayer } from './state';
import { storageStatus } from './status';
import { buildExamplePlan, startUp } from './startup';
import { installStorageDouble, planWith, type StorageDouble } from './testing';

let storage: StorageDouble;
const mine = planWith({ lineage: 1_000, name: 'Sam', updatedAt: 5_000 });

beforeEach(() => {
  storage = installStorageDouble();
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  history.replaceState(null, '', '#');
  storage.values.set(planKey, JSON.stringify(mine));
  startUp({});
});

afterEach(() => {
  resetStorageLayer();
  vi.useRealTimers();
});

// Another window wrote the plan key.
function otherWindowWrites(value: string | null, key: string = planKey): void {
  window.dispatchEvent(new StorageEvent('storage', { key, newValue: value }));
}

const written = (fields: { name: string; updatedAt: number }) =>
  JSON.stringify(planWith({ lineage: 1_000, ...fields }));

describe('writes from another window', () => {
  it('are adopted at once when nothing here is unsaved', () => {
    otherWindowWrites(written({ name: 'Sam there', updatedAt: 4_000 }));
    expect(getState().data.profile.name).toBe('Sam there');
    expect(storageStatus().hasSavedPlan).toBe(true);
    // Adopting is not a change of this window's: nothing is written back.
    vi.advanceTimersByTime(1_000);
    expect(storage.planWrites()).toEqual([]);
  });

  it.each([
    ['older', 1, 'Sam here'],
    ['newer', Number.MAX_SAFE_INTEGER, 'Sam there'],
  ])('with unsaved changes here, an %s plan gives %s', (_, updatedAt, shown) => {
    setProfile({ name: 'Sam here' });
    otherWindowWrites(written({ name: 'Sam there', updatedAt }));
    expect(getState().data.profile.name).toBe(shown);
  });

  it('an ignored write is overwritten by this window’s next save', () => {
    setProfile({ name: 'Sam here' });
    otherWindowWrites(written({ name: 'Sam there', updatedAt: 1 }));
    vi.advanceTimersByTime(250);
    expect(storage.planWrites().map((p) => p.profile.name)).toEqual(['Sam here']);
  });

  it.each([
    ['a removal', null, planKey],
    ['another key', written({ name: 'Elsewhere', updatedAt: 4_000 }), 'other.key'],
    ['text that is not JSON', '{"schema":', planKey],
    ['a refused plan', '{"schema":2}', planKey],
    ['the example plan', JSON.stringify(buildExamplePlan()), planKey],
  ])('ignore %s', (_, value, key) => {
    otherWindowWrites(value, key);
    expect(getState().data.profile.name).toBe('Sam');
    expect(storageStatus().setAside).toBe(false);
  });

  it('replace the example plan on screen', () => {
    startUp({});
    storage.values.delete(planKey);
    startUp({});
    expect(getState().data.isSample).toBe(true);
    otherWindowWrites(written({ name: 'Sam there', updatedAt: 1 }));
    expect(getState().data.profile.name).toBe('Sam there');
  });
});
