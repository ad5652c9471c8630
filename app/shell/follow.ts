// How the frame keeps the page, the address and the history in step, and the small guards
// that go with a change of page.
import { useEffect, useState } from 'react';
import { parseAddress, scrollToTop, subscribe, usePlanStore, type Route } from '../plan';
import { getState, setState } from '../plan/store';
import { pageTitle, sameRoute } from './pages';

// The browser reports the hash percent-encoded; ids are matched as they were written.
function currentAddress(): string {
  const hash = location.hash;
  try {
    return decodeURIComponent(hash);
  } catch {
    return hash;
  }
}

// The back and forward buttons and typed addresses move the page, and close any dialog of the
// page they leave; an address that names no page leaves the page where it is.
export function followAddress(): () => void {
  const follow = () => {
    const route = parseAddress(currentAddress());
    if (route === null || sameRoute(route, getState().route)) return;
    setState({ route, checkInFor: null, meDoForm: null });
    scrollToTop();
  };
  window.addEventListener('hashchange', follow);
  window.addEventListener('popstate', follow);
  // Scroll restoration is made manual once, at start-up.
  return () => {
    window.removeEventListener('hashchange', follow);
    window.removeEventListener('popstate', follow);
  };
}

export const doubleClickGuardMs = 450;

// A double click on a navigation control lands its second click on whatever the next page
// shows in the same place. That second click is dropped when the page changed after the
// first one, and only just.
export function installDoubleClickGuard(): () => void {
  let routeChangedAt = -Infinity;
  let previousClickAt = -Infinity;
  const stopWatching = subscribe((state, previous) => {
    if (!sameRoute(state.route, previous.route)) routeChangedAt = Date.now();
  });
  const onClick = (event: MouseEvent) => {
    const now = Date.now();
    if (
      event.detail >= 2 &&
      routeChangedAt >= previousClickAt &&
      now - routeChangedAt <= doubleClickGuardMs
    ) {
      event.preventDefault();
      event.stopPropagation();
      return;
    }
    previousClickAt = now;
  };
  window.addEventListener('click', onClick, true);
  return () => {
    stopWatching();
    window.removeEventListener('click', onClick, true);
  };
}

export function useFrameListeners(): void {
  useEffect(() => {
    const stopFollowing = followAddress();
    const stopGuarding = installDoubleClickGuard();
    return () => {
      stopFollowing();
      stopGuarding();
    };
  }, []);
}

export const productName = 'Tovrika';

// The window's title names the page; with the frame gone it is the product's name again.
export function useWindowTitle(): void {
  const title = usePlanStore((state) => pageTitle(state.route, state));
  useEffect(() => {
    document.title = `${title} · ${productName}`;
  }, [title]);
  useEffect(
    () => () => {
      document.title = productName;
    },
    [],
  );
}

// What the page announcer says: the new page's title after each change of page, nothing for
// the page the app opened on.
export function useAnnouncement(): string {
  const route = usePlanStore((state) => state.route);
  const [heard, setHeard] = useState<{ readonly route: Route; readonly said: string }>({
    route,
    said: '',
  });
  if (!sameRoute(heard.route, route)) {
    const next = { route, said: pageTitle(route) };
    setHeard(next);
    return next.said;
  }
  return heard.said;
}
