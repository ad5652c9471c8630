// Keeps the root's data-theme attribute in line with the person's theme setting. Under
// "system" the attribute is left as the page had it (a host may have set it before start);
// when someone else changes it later, that becomes the system value, and a fixed setting
// puts its own value straight back.
import type { Theme } from '../core/plan-types';

export interface ThemeAttribute {
  apply(theme: Theme): void;
  stop(): void;
}

const name = 'data-theme';

export function watchThemeAttribute(root: HTMLElement = document.documentElement): ThemeAttribute {
  let system = root.getAttribute(name);
  let written = system;
  let current: Theme = 'system';

  function write(value: string | null): void {
    written = value;
    if (root.getAttribute(name) === value) return;
    if (value === null) root.removeAttribute(name);
    else root.setAttribute(name, value);
  }

  function settingValue(): string | null {
    return current === 'system' ? system : current;
  }

  const observer = new MutationObserver(() => {
    const now = root.getAttribute(name);
    // Our own writes come back here too; only a value we did not write is news.
    if (now === written) return;
    system = now;
    written = now;
    if (current !== 'system') write(current);
  });
  observer.observe(root, { attributes: true, attributeFilter: [name] });

  return {
    apply(theme) {
      current = theme;
      write(settingValue());
    },
    stop() {
      observer.disconnect();
    },
  };
}
