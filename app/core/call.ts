import type { CoreModule } from './module';
import type { MethodArgs, MethodName, MethodResult } from './methods';
import { describeThrown, failure, ok, type Result } from './result';

let active: CoreModule | null = null;
const encoder = new TextEncoder();

// Makes a loaded module the one every call goes to.
export function installCore(core: CoreModule): void {
  active = core;
}

// Calls a core method by name; nothing is thrown, every fault comes back as a failure.
export function call<M extends MethodName>(
  method: M,
  args: MethodArgs<M>,
): Result<MethodResult<M>> {
  // The core owns the shape of its answers; the method map states it for each name.
  return callJson(method, args) as Result<MethodResult<M>>;
}

// The untyped door under call(), for names and arguments that are not in the method map.
export function callJson(method: string, args: unknown): Result<unknown> {
  if (active === null) return failure('The core is not loaded.');
  return callCore(active, method, args);
}

// One round trip through a given module: everything copied in is freed again, and so is the
// answer, whatever happens on the way.
export function callCore(core: CoreModule, method: string, args: unknown): Result<unknown> {
  // The door takes C strings: a NUL would cut the name short and reach another method.
  if (method.includes('\0')) return failure('A method name cannot contain a NUL character.');

  let argsJson: string | undefined;
  try {
    argsJson = toJson(args);
  } catch (thrown) {
    return failure(
      `The arguments for ${method} cannot be written as JSON: ${describeThrown(thrown)}.`,
    );
  }
  if (argsJson === undefined) {
    return failure(`The arguments for ${method} cannot be written as JSON.`);
  }

  let methodPtr = 0;
  let argsPtr = 0;
  let answerPtr = 0;
  try {
    methodPtr = copyIn(core, method);
    argsPtr = copyIn(core, argsJson);
    if (methodPtr === 0 || argsPtr === 0) return failure('The core is out of memory.');
    answerPtr = core._tovrika_call(methodPtr, argsPtr);
    if (answerPtr === 0) return failure('The core gave no answer.');
    return readAnswer(core.UTF8ToString(answerPtr));
  } catch (thrown) {
    return failure(`The core failed: ${describeThrown(thrown)}.`);
  } finally {
    if (answerPtr !== 0) core._free(answerPtr);
    if (argsPtr !== 0) core._free(argsPtr);
    if (methodPtr !== 0) core._free(methodPtr);
  }
}

// JSON.stringify gives undefined, not text, for undefined, functions and symbols.
function toJson(value: unknown): string | undefined {
  return JSON.stringify(value);
}

// Copies text into the module's memory as a NUL-terminated UTF-8 string; 0 when out of memory.
// The browser's encoder does in one native step what a loop over the characters would, which
// for a large plan's text is tens of milliseconds. Arguments are JSON, which writes a NUL as
// an escape, so the only NUL in the copy is the terminating one.
function copyIn(core: CoreModule, text: string): number {
  const bytes = encoder.encode(text);
  const ptr = core._malloc(bytes.length + 1);
  if (ptr === 0) return 0;
  // The memory may have grown inside malloc; the view is read after it.
  const heap = core.HEAPU8;
  heap.set(bytes, ptr);
  heap[ptr + bytes.length] = 0;
  return ptr;
}

function readAnswer(text: string): Result<unknown> {
  let answer: unknown;
  try {
    answer = JSON.parse(text);
  } catch {
    return failure('The core answered with text that is not JSON.');
  }
  if (typeof answer === 'object' && answer !== null && 'ok' in answer) {
    if (answer.ok === true && 'value' in answer) return ok(answer.value);
    if (answer.ok === false && 'error' in answer && typeof answer.error === 'string') {
      return failure(answer.error);
    }
  }
  return failure('The core answered in a shape the page does not know.');
}
