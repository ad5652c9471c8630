// Errors are values here: every fallible operation of the page answers with one of these.
export type Result<T> =
  { readonly ok: true; readonly value: T } | { readonly ok: false; readonly error: string };

export function ok<T>(value: T): Result<T> {
  return { ok: true, value };
}

export function failure(error: string): Result<never> {
  return { ok: false, error };
}

// Turns whatever was thrown into text fit to follow a colon inside a sentence: its first line,
// without a closing full stop (the sentence adds its own).
export function describeThrown(thrown: unknown): string {
  const text = thrown instanceof Error ? thrown.message : String(thrown);
  const firstLine = (text.split('\n')[0] ?? '').trim().replace(/\.+$/, '');
  return firstLine === '' ? 'an unknown error' : firstLine;
}
