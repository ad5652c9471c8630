import { afterEach, describe, expect, it, vi } from 'vitest';
import { loadFonts } from './fonts';

// jsdom has no font faces: each case hands the document a set of its own.
function withFaces(loads: (() => Promise<unknown>)[]): { started: number } {
  const seen = { started: 0 };
  const faces = loads.map((load) => ({
    load: () => {
      seen.started += 1;
      return load();
    },
  }));
  Object.defineProperty(document, 'fonts', { value: faces, configurable: true });
  return seen;
}

afterEach(() => {
  Reflect.deleteProperty(document, 'fonts');
  vi.useRealTimers();
});

describe('loading the fonts at start-up', () => {
  it('starts every face and answers once all have come or failed', async () => {
    let arrive = (): void => undefined;
    const seen = withFaces([
      () => new Promise<void>((resolve) => (arrive = resolve)),
      () => Promise.reject(new Error('bad file')),
    ]);
    let done = false;
    const loading = loadFonts().then(() => (done = true));
    expect(seen.started).toBe(2);
    await Promise.resolve();
    expect(done).toBe(false);
    arrive();
    await loading;
    expect(done).toBe(true);
  });

  it('holds the start up no longer than its limit', async () => {
    vi.useFakeTimers();
    withFaces([() => new Promise(() => undefined)]);
    let done = false;
    const loading = loadFonts(1500).then(() => (done = true));
    await vi.advanceTimersByTimeAsync(1499);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    await loading;
    expect(done).toBe(true);
  });

  it('answers at once where the document has no font faces', async () => {
    await expect(loadFonts()).resolves.toBeUndefined();
  });
});
