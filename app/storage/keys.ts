// Where the plan lives in the browser's local storage, and the only code that touches it.
// Every access is guarded: a browser may block storage outright or refuse a write when full,
// and neither may take the page down.

export const planKey = 'tovrika.plan.v1';
export const setAsideKey = `${planKey}.set-aside`;
export const seedKey = `${planKey}.seed`;
export const privateCodeKey = `${planKey}.private-code`;

// The storage area, or null where the browser will not hand it out.
export function localArea(): Storage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

// The text under a key; null when it is missing or cannot be read.
export function readKey(key: string): string | null {
  try {
    return localArea()?.getItem(key) ?? null;
  } catch {
    return null;
  }
}

// Whether the text is now under the key.
export function writeKey(key: string, text: string): boolean {
  const area = localArea();
  if (area === null) return false;
  try {
    area.setItem(key, text);
    return true;
  } catch {
    return false;
  }
}

export function removeKey(key: string): void {
  try {
    localArea()?.removeItem(key);
  } catch {
    // Nothing to do: the value stays, and the next write replaces it.
  }
}
