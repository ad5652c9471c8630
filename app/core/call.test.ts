import { describe, expect, it } from 'vitest';
import { coreWasmBytes } from '../test/core-wasm';
import { call, callCore, callJson } from './call';
import createCoreModule from './generated/tovrika-core.mjs';
import type { CoreModule } from './module';

// A failure's text reaches the person, so it has to read as a sentence.
const sentence = /^[A-Z].*\.$/s;

function expectFailure(result: { ok: boolean; error?: string }, says: string | RegExp): void {
  expect(result.ok).toBe(false);
  expect(result.error).toMatch(sentence);
  expect(result.error).toMatch(says);
}

describe('call through the real core', () => {
  it('answers core.version with the version', () => {
    expect(call('core.version', {})).toEqual({ ok: true, value: '0.1.0' });
  });

  it('answers dates.today with a calendar day', () => {
    const today = call('dates.today', {});
    expect(today.ok && today.value).toMatch(/^\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01])$/);
  });

  const cyclic: Record<string, unknown> = {};
  cyclic.self = cyclic;

  it.each([
    ['an unknown method', 'plan.nothing', {}, 'There is no method called plan.nothing.'],
    // The name travels to the core and back in the error, so both directions of UTF-8 show.
    ['an unknown name beyond ASCII', 'plän.größe✓', {}, 'There is no method called plän.größe✓.'],
    ['arguments that are not an object', 'core.version', [1, 2], 'must be a JSON object'],
    ['arguments holding a BigInt', 'core.version', { n: 1n }, 'cannot be written as JSON'],
    ['arguments that contain themselves', 'core.version', cyclic, 'cannot be written as JSON'],
    ['no arguments at all', 'core.version', undefined, 'cannot be written as JSON'],
    ['a NUL inside the name', 'core.version\0.other', {}, 'cannot contain a NUL'],
  ])('answers %s with a failure', (_case, method, args, says) => {
    expectFailure(callJson(method, args), says);
  });

  it('hands a text argument to the core beside the others, whatever it holds', () => {
    const example = call('goals.examplePlan', {});
    if (!example.ok) throw new Error(example.error);
    const name = 'Zoë "Z" \\ \u0000 😀';
    const text = JSON.stringify({ ...example.value, profile: { ...example.value.profile, name } });
    const read = call('plan.read', { text, put: false });
    expect(read.ok && read.value.plan.profile.name).toBe(name);
    // A text that is not a string stays among the arguments, where the core judges it.
    expectFailure(callJson('plan.read', { text: 5 }), /"text"/);
    expectFailure(callJson('plan.read', { text: '\ud800' }), 'This is not a Tovrika plan.');
  });

  // Text a damaged plan or a hostile script could hold reaches the core as a plan to read or
  // as arguments; either way the answer is a sentence and the core goes on answering.
  it.each([
    ['a plan text nested 100,000 deep', 'plan.read', { text: '['.repeat(100_000) }, /256 levels/],
    [
      'arguments nested 300 deep',
      'plan.check',
      { value: JSON.parse('['.repeat(300) + ']'.repeat(300)) as unknown },
      /256 levels/,
    ],
  ])('answers %s with a failure, then answers the next call', (_case, method, args, says) => {
    expectFailure(callJson(method, args), says);
    expect(call('core.version', {})).toEqual({ ok: true, value: '0.1.0' });
  });
});

// A core whose every block of memory is tracked, to show that each call gives back all it took.
function tracked(core: CoreModule) {
  const live = new Set<number>();
  const strays: number[] = [];
  const hold = (ptr: number) => {
    if (ptr !== 0) live.add(ptr);
    return ptr;
  };
  const watched: CoreModule = {
    _malloc: (size) => hold(core._malloc(size)),
    _tovrika_call: (methodPtr, argsPtr) => hold(core._tovrika_call(methodPtr, argsPtr)),
    _tovrika_call_text: (methodPtr, argsPtr, textPtr, size) =>
      hold(core._tovrika_call_text(methodPtr, argsPtr, textPtr, size)),
    _free: (ptr) => {
      if (!live.delete(ptr)) strays.push(ptr);
      core._free(ptr);
    },
    UTF8ToString: (ptr) => core.UTF8ToString(ptr),
    get HEAPU8() {
      return core.HEAPU8;
    },
  };
  return { watched, live, strays };
}

// A stand-in for the module that misbehaves in ways the real core should not, so that the
// client's own guards can be seen: answers are a map from pointer to text.
function misbehaving(answer: () => string | null, options: { memoryFull?: boolean } = {}) {
  const memory = new Map<number, string>();
  const bytes = new Uint8Array(4096);
  let next = 8;
  const core: CoreModule = {
    _malloc: () => (options.memoryFull ? 0 : (next += 8)),
    _free: (ptr) => memory.delete(ptr),
    _tovrika_call: () => {
      const text = answer();
      if (text === null) return 0;
      memory.set((next += 8), text);
      return next;
    },
    _tovrika_call_text: () => core._tovrika_call(0, 0),
    UTF8ToString: (ptr) => memory.get(ptr) ?? '',
    HEAPU8: bytes,
  };
  return tracked(core);
}

describe('callCore', () => {
  it('frees what it copies in and the answer, on success and on failure', async () => {
    const { watched, live, strays } = tracked(
      await createCoreModule({ wasmBinary: coreWasmBytes() }),
    );
    expect(callCore(watched, 'core.version', {})).toEqual({ ok: true, value: '0.1.0' });
    expect(callCore(watched, 'no.such', { a: 'é'.repeat(5000) }).ok).toBe(false);
    expect(callCore(watched, 'core.version', 'text').ok).toBe(false);
    expect(callCore(watched, 'plan.read', { text: '{}' }).ok).toBe(false);
    // Arguments larger than the module's memory make it grow while they are copied in.
    const grown = callCore(watched, 'no.such', { a: 'x'.repeat(40 << 20) });
    expect(grown).toEqual({ ok: false, error: 'There is no method called no.such.' });
    expect(live.size).toBe(0);
    expect(strays).toEqual([]);
  });

  it.each([
    ['no answer', () => null, {}, 'The core gave no answer.'],
    ['an answer that is not JSON', () => '{"ok":tr', {}, 'not JSON'],
    ['an answer without ok', () => '{"value":1}', {}, 'a shape the page does not know'],
    ['an error that is not text', () => '{"ok":false,"error":5}', {}, 'does not know'],
    ['a success without a value', () => '{"ok":true}', {}, 'does not know'],
    [
      'an abort inside the core',
      () => {
        throw new Error('Aborted(OOM). Build with -sASSERTIONS for more info.');
      },
      {},
      'The core failed: Aborted(OOM).',
    ],
    ['memory that is full', () => '{"ok":true,"value":1}', { memoryFull: true }, 'out of memory'],
  ])('turns %s into a failure and leaks nothing', (_case, answer, options, says) => {
    const { watched, live, strays } = misbehaving(answer, options);
    expectFailure(callCore(watched, 'core.version', {}), says);
    expect(live.size).toBe(0);
    expect(strays).toEqual([]);
  });
});
