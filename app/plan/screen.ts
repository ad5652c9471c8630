// Screen state: the page on screen and which dialog is open. None of it touches the plan.
import { addressOf, routeOf, type PageName, type Route } from './route';
import { setState, type MeDoFormRequest } from './store';

export function openCheckIn(measureId?: string): void {
  setState({ checkInFor: measureId ?? 'all' });
}

export function closeCheckIn(): void {
  setState({ checkInFor: null });
}

export function openMeDoForm(request: MeDoFormRequest = {}): void {
  setState({ meDoForm: request });
}

export function closeMeDoForm(): void {
  setState({ meDoForm: null });
}

// Shows a page: by name (with an id for pages that take one) or by a route. Every navigation
// closes the dialogs, so a dialog never outlives the page it was opened on.
export function navigate(target: PageName | Route, id?: string): void {
  const route = typeof target === 'string' ? routeOf(target, id) : routeOf(target.name, target.id);
  setState({ route, checkInFor: null, meDoForm: null });
  const address = `#${addressOf(route)}`;
  // History and scrolling are niceties: a page that refuses them still shows the route.
  try {
    if (!isCurrentAddress(address)) history.pushState(null, '', address);
  } catch {
    // ignored
  }
  scrollToTop();
}

// A new page starts at its top, in the window and in the main region.
export function scrollToTop(): void {
  try {
    window.scrollTo(0, 0);
  } catch {
    // A nicety only.
  }
  try {
    document.getElementById('main')?.scrollTo(0, 0);
  } catch {
    // A nicety only.
  }
}

// The browser reports the hash percent-encoded; an id with a space must still match itself,
// or every navigation to it would add another history entry.
function isCurrentAddress(address: string): boolean {
  const hash = location.hash;
  if (hash === address) return true;
  try {
    return decodeURIComponent(hash) === address;
  } catch {
    return false;
  }
}
