// Whether the window is too narrow for the side rail (below 900 pixels).
import { useSyncExternalStore } from 'react';

export const narrowQuery = '(max-width: 899px)';

function query(): MediaQueryList | null {
  return typeof window.matchMedia === 'function' ? window.matchMedia(narrowQuery) : null;
}

function subscribe(onChange: () => void): () => void {
  const list = query();
  if (list === null) return () => undefined;
  list.addEventListener('change', onChange);
  return () => {
    list.removeEventListener('change', onChange);
  };
}

// Without media queries there is no way to tell, and the wide layout is the one that shows
// every entry at once.
function isNarrow(): boolean {
  return query()?.matches ?? false;
}

export function useNarrow(): boolean {
  return useSyncExternalStore(subscribe, isNarrow, () => false);
}
