import type { KeyboardEvent } from 'react';

// Arrow keys walk a row of radio buttons without choosing: several callers save the moment a
// value is chosen, so choosing stays a deliberate press.
export function walkRadios(event: KeyboardEvent<HTMLElement>): void {
  const step = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[event.key];
  const home = event.key === 'Home';
  const end = event.key === 'End';
  if (step === undefined && !home && !end) return;
  const radios = Array.from(event.currentTarget.querySelectorAll<HTMLElement>('[role="radio"]'));
  const at = radios.findIndex((radio) => radio === document.activeElement);
  let next = at;
  if (home) next = 0;
  else if (end) next = radios.length - 1;
  else if (step !== undefined) next = Math.min(radios.length - 1, Math.max(0, at + step));
  const target = radios[next];
  if (target === undefined) return;
  event.preventDefault();
  target.focus();
}

// The one stop Tab lands on: the chosen one, else the first.
export function tabStop(index: number, chosenIndex: number): 0 | -1 {
  return index === (chosenIndex < 0 ? 0 : chosenIndex) ? 0 : -1;
}
