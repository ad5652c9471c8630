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

  const { rest, text } = besideText(args);
  let argsJson: string | undefined;
  try {
    argsJson = toJson(rest);
  } catch (thrown) {
    return failure(
      `The arguments for ${method} cannot be written as JSON: ${describeThrown(thrown)}.`,
    );
  }
  if (argsJson === undefined) {
    return failure(`The arguments for ${method} cannot be written as JSON.`);
  }

  const copies: number[] = [];
  let answerPtr = 0;
  try {
    const [methodPtr] = copyIn(core, method, copies);
    const [argsPtr] = copyIn(core, argsJson, copies);
    const [textPtr, textSize] = text === null ? [-1, 0] : copyIn(core, text, copies);
    if (methodPtr === 0 || argsPtr === 0 || textPtr === 0) {
      return failure('The core is out of memory.');
    }
    answerPtr =
      text === null
        ? core._tovrika_call(methodPtr, argsPtr)
        : core._tovrika_call_text(methodPtr, argsPtr, textPtr, textSize);
    if (answerPtr === 0) return failure('The core gave no answer.');
    return readAnswer(core.UTF8ToString(answerPtr));
  } catch (thrown) {
    return failure(`The core failed: ${describeThrown(thrown)}.`);
  } finally {
    if (answerPtr !== 0) core._free(answerPtr);
    for (const ptr of copies) core._free(ptr);
  }
}

// A text argument travels beside the JSON arguments (the door's tovrika_call_text), so that a
// plan's text of megabytes is neither escaped into them here nor read back out of them
// character by character in the core. Only plain objects are split: anything else is written
// as JSON.stringify writes it.
function besideText(args: unknown): { rest: unknown; text: string | null } {
  if (
    typeof args !== 'object' ||
    args === null ||
    Object.getPrototypeOf(args) !== Object.prototype
  ) {
    return { rest: args, text: null };
  }
  const { text, ...rest } = args as { text?: unknown };
  return typeof text === 'string' ? { rest, text } : { rest: args, text: null };
}

// JSON.stringify gives undefined, not text, for undefined, functions and symbols.
function toJson(value: unknown): string | undefined {
  return JSON.stringify(value);
}

// Copies text into the module's memory as NUL-terminated UTF-8 and notes the block in copies;
// gives the block and the byte count without the NUL, the block 0 when out of memory. The
// browser's encoder does in one native step what a loop over the characters would, which for
// a large plan's text is tens of milliseconds.
function copyIn(core: CoreModule, text: string, copies: number[]): [number, number] {
  const bytes = encoder.encode(text);
  const ptr = core._malloc(bytes.length + 1);
  if (ptr === 0) return [0, 0];
  copies.push(ptr);
  // The memory may have grown inside malloc; the view is read after it.
  const heap = core.HEAPU8;
  heap.set(bytes, ptr);
  heap[ptr + bytes.length] = 0;
  return [ptr, bytes.length];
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
