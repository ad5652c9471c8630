// For the storage layer's tests: a local storage that keeps everything in memory, records
// every write and can be told to refuse writes as a full browser does.
import { call } from '../core';
import type { Plan } from '../plan';
import { planKey } from './keys';

export class StorageDouble implements Storage {
  readonly values = new Map<string, string>();
  readonly writes: { key: string; value: string }[] = [];
  refuse = false;

  get length(): number {
    return this.values.size;
  }
  clear(): void {
    this.values.clear();
  }
  getItem(key: string): string | null {
    return this.values.get(key) ?? null;
  }
  key(index: number): string | null {
    return [...this.values.keys()][index] ?? null;
  }
  removeItem(key: string): void {
    this.values.delete(key);
  }
  setItem(key: string, value: string): void {
    if (this.refuse) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    this.writes.push({ key, value });
    this.values.set(key, value);
  }
  // The writes of the plan itself, as plans.
  planWrites(): Plan[] {
    return this.writes.filter((w) => w.key === planKey).map((w) => JSON.parse(w.value) as Plan);
  }
}

// Makes the double the page's local storage; answers it.
export function installStorageDouble(): StorageDouble {
  const double = new StorageDouble();
  Object.defineProperty(window, 'localStorage', { value: double, configurable: true });
  return double;
}

// A new plan with the given lineage and, when named, something in it.
export function planWith(fields: {
  readonly lineage: number;
  readonly name?: string;
  readonly updatedAt?: number;
}): Plan {
  const made = call('plan.new', {});
  if (!made.ok) throw new Error(made.error);
  const plan = made.value;
  return {
    ...plan,
    updatedAt: fields.updatedAt ?? fields.lineage,
    profile: { ...plan.profile, name: fields.name ?? '', createdAt: fields.lineage },
  };
}
