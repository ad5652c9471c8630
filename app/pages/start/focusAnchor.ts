// Taking a person to one answer on a long page: the element comes to the top of the view and
// the focus goes into it, so typing or arrow keys act on what they were sent to.

const fieldSelector = 'input, textarea, button, select';

function takesFocusItself(element: HTMLElement): boolean {
  return element.matches(fieldSelector) || element.hasAttribute('tabindex');
}

export function focusAnchor(id: string): void {
  const element = document.getElementById(id);
  if (element === null) return;
  // Not every browser engine (nor the test window) scrolls; the focus still moves.
  if (typeof element.scrollIntoView === 'function') element.scrollIntoView({ block: 'start' });
  const target = takesFocusItself(element)
    ? element
    : element.querySelector<HTMLElement>(fieldSelector);
  target?.focus({ preventScroll: true });
}
