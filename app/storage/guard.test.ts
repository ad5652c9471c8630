import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { addJournal, getState, replaceAll, setProfile, startFresh } from '../plan';
import { planKey, privateCodeKey } from './keys';
import { backToSavedPlan, startOver } from './recover';
import { resetStorageLayer } from './state';
import { storageStatus } from './status';
import { buildExamplePlan, startUp } from './startup';
import { installStorageDouble, planWith, type StorageDouble } from './testing';

let storage: StorageDouble;
const saved = planWith({ lineage: 1_000, name: 'Sam', updatedAt: 5_000 });

beforeEach(() => {
  storage = installStorageDouble();
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  history.replaceState(null, '', '#');
});

afterEach(() => {
  resetStorageLayer();
  vi.useRealTimers();
});

function startWithSaved(): void {
  storage.values.set(planKey, JSON.stringify(saved));
  startUp({});
  storage.writes.length = 0;
}

// The person with a saved plan looks at the example, then begins a plan of their own.
function startOwnPlanFromExample(): void {
  startWithSaved();
  replaceAll(buildExamplePlan());
  startFresh();
}

const storedName = () => (JSON.parse(storage.getItem(planKey) ?? 'null') as typeof saved).profile;

describe('the start-new question', () => {
  it('asks before a new empty plan may replace the saved plan, and writes nothing meanwhile', () => {
    startOwnPlanFromExample();
    const choice = storageStatus().choice;
    expect(choice?.reason).toBe('startNew');
    expect(choice?.other.profile.name).toBe('Sam');
    expect(choice?.here).toBe(getState().data);
    vi.advanceTimersByTime(1_000);
    window.dispatchEvent(new Event('pagehide'));
    expect(storage.planWrites()).toEqual([]);
  });

  it('"Start a new plan" writes nothing until the new plan has a name, then replaces the saved plan', () => {
    startOwnPlanFromExample();
    const lineage = getState().data.profile.createdAt;
    storageStatus().choice?.pick('here');
    expect(storageStatus().choice).toBeNull();
    vi.advanceTimersByTime(1_000);
    window.dispatchEvent(new Event('pagehide'));
    expect(storage.planWrites()).toEqual([]);

    setProfile({ name: 'Robin' });
    vi.advanceTimersByTime(250);
    expect(storage.planWrites().map((p) => [p.profile.name, p.profile.createdAt])).toEqual([
      ['Robin', lineage],
    ]);
    expect(storageStatus().hasSavedPlan).toBe(true);
  });

  it('"Go back to my saved plan" shows the saved plan on Home and leaves storage as it was', () => {
    startOwnPlanFromExample();
    history.replaceState(null, '', '#start');
    storageStatus().choice?.pick('other');
    expect(getState().data.profile.name).toBe('Sam');
    expect(getState().route).toEqual({ name: 'home' });
    expect(storageStatus().choice).toBeNull();
    vi.advanceTimersByTime(1_000);
    expect(storedName().name).toBe('Sam');
    expect(storedName().createdAt).toBe(1_000);
  });

  it('a plan of another lineage that arrives with content replaces the saved plan without a question', () => {
    startWithSaved();
    replaceAll(planWith({ lineage: 3_000, name: 'Imported' }));
    expect(storageStatus().choice).toBeNull();
    vi.advanceTimersByTime(250);
    expect(storage.planWrites().map((p) => p.profile.name)).toEqual(['Imported']);
  });

  it('never writes the example plan, even after a change to it', () => {
    startUp({});
    setProfile({ name: 'Jordan too' });
    vi.advanceTimersByTime(1_000);
    window.dispatchEvent(new Event('pagehide'));
    expect(storage.planWrites()).toEqual([]);
  });
});

describe('the save timer', () => {
  it('writes a burst of changes once, 250 ms after the last', () => {
    startWithSaved();
    setProfile({ mission: 'a' });
    vi.advanceTimersByTime(50);
    setProfile({ mission: 'b' });
    vi.advanceTimersByTime(50);
    setProfile({ mission: 'c' });
    vi.advanceTimersByTime(249);
    expect(storage.planWrites()).toEqual([]);
    vi.advanceTimersByTime(1);
    expect(storage.planWrites().map((p) => p.profile.mission)).toEqual(['c']);
  });

  it.each([
    ['the page is closed', () => window.dispatchEvent(new Event('pagehide'))],
    [
      'the page is hidden',
      () => {
        vi.spyOn(document, 'visibilityState', 'get').mockReturnValue('hidden');
        document.dispatchEvent(new Event('visibilitychange'));
      },
    ],
  ])('writes at once when %s 50 ms after a change', (_, hide) => {
    startWithSaved();
    setProfile({ mission: 'late' });
    vi.advanceTimersByTime(50);
    hide();
    expect(storage.planWrites().map((p) => p.profile.mission)).toEqual(['late']);
    vi.advanceTimersByTime(1_000);
    expect(storage.planWrites()).toHaveLength(1);
    vi.restoreAllMocks();
  });

  it('shows a refused write in the status until the next write succeeds', () => {
    startWithSaved();
    storage.refuse = true;
    setProfile({ mission: 'full' });
    vi.advanceTimersByTime(250);
    expect(storageStatus().localOk).toBe(false);
    expect(getState().data.profile.mission).toBe('full');

    storage.refuse = false;
    addJournal({ text: 'room again' });
    vi.advanceTimersByTime(250);
    expect(storageStatus().localOk).toBe(true);
    expect(storage.planWrites().map((p) => p.profile.mission)).toEqual(['full']);
  });
});

describe('start over and back to the saved plan', () => {
  it('start over replaces the stored plan with a new empty one and forgets the saved plan', () => {
    startWithSaved();
    storage.values.set(privateCodeKey, '4821');
    startOver();
    const written = storage.planWrites();
    expect(written).toHaveLength(1);
    expect(written[0]?.profile.name).toBe('');
    expect(written[0]?.profile.createdAt).not.toBe(1_000);
    expect(storageStatus().hasSavedPlan).toBe(false);
    expect(storage.getItem(privateCodeKey)).toBeNull();
    // The new plan is the chosen one: its first content is written without a question.
    setProfile({ name: 'New me' });
    vi.advanceTimersByTime(250);
    expect(storageStatus().choice).toBeNull();
    expect(storedName().name).toBe('New me');
  });

  it.each([
    ['a saved plan', JSON.stringify(saved), true, 'Sam'],
    ['nothing stored', null, false, ''],
    ['an empty plan stored', JSON.stringify(planWith({ lineage: 7 })), false, ''],
  ])('back to the saved plan with %s answers %s', (_, stored, back, name) => {
    startUp({});
    if (stored !== null) storage.values.set(planKey, stored);
    expect(backToSavedPlan()).toBe(back);
    expect(getState().data.isSample).toBe(!back);
    if (back) expect(getState().data.profile.name).toBe(name);
    expect(storage.planWrites()).toEqual([]);
  });
});
