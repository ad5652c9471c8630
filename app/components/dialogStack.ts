// Open dialogs, oldest first. Only the newest answers keys, so a dialog opened from another
// dialog takes Escape and Tab for itself until it closes.
const stack: object[] = [];

export function pushDialog(box: HTMLElement): object {
  const entry = { box };
  stack.push(entry);
  return entry;
}

export function popDialog(entry: object): void {
  const at = stack.indexOf(entry);
  if (at >= 0) stack.splice(at, 1);
}

export function isTopDialog(entry: object): boolean {
  return stack[stack.length - 1] === entry;
}

const focusableSelector = [
  'a[href]',
  'button:not([disabled])',
  'input:not([disabled])',
  'select:not([disabled])',
  'textarea:not([disabled])',
  '[tabindex]:not([tabindex="-1"])',
].join(', ');

// Browsers answer this themselves; elsewhere (the page tests' document) the element and its
// ancestors are asked whether any of them is hidden.
function isDisplayed(element: HTMLElement, within: HTMLElement): boolean {
  if (typeof element.checkVisibility === 'function') return element.checkVisibility();
  for (let at: HTMLElement | null = element; at !== null; at = at.parentElement) {
    if (at.hidden || getComputedStyle(at).display === 'none') return false;
    if (at === within) break;
  }
  return true;
}

export function focusablesIn(box: HTMLElement): HTMLElement[] {
  return Array.from(box.querySelectorAll<HTMLElement>(focusableSelector)).filter(
    (element) => element.tabIndex !== -1 && isDisplayed(element, box),
  );
}
