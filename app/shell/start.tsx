import { StrictMode, useEffect } from 'react';
import { createRoot } from 'react-dom/client';
import { loadCore } from '../core';
import type { Result } from '../core';
import { startUp } from '../storage';
import { App } from './App';
import { loadFonts } from './fonts';

// The moments of a start, as marks on the page's performance timeline: what a desktop
// start-up waits for, read by the program's benchmark. A mark costs nothing noticeable.
export const startMarks = {
  script: 'tovrika script running',
  core: 'tovrika core ready',
  fonts: 'tovrika fonts ready',
  plan: 'tovrika plan ready',
  firstScreen: 'tovrika first screen',
} as const;

function mark(name: string): void {
  try {
    performance.mark(name);
  } catch {
    // A timeline that cannot take marks changes nothing a person sees.
  }
}

// Its effect runs once the first screen has been committed and painted (twice under the
// development build's strict mode, which is why it looks first).
function FirstScreenMark() {
  useEffect(() => {
    if (performance.getEntriesByName(startMarks.firstScreen).length === 0) {
      mark(startMarks.firstScreen);
    }
  }, []);
  return null;
}

// Everything after the core has loaded runs synchronously, so the page waits for the core
// before it draws anything; without it there is no page, only the reason. The fonts load
// meanwhile. The first screen draws on the plan the start-up chose.
export async function start(
  root: HTMLElement,
  load: () => Promise<Result<void>> = loadCore,
): Promise<void> {
  mark(startMarks.script);
  const fonts = loadFonts();
  const loaded = await load();
  if (!loaded.ok) {
    root.textContent = `Tovrika could not start: ${loaded.error}`;
    return;
  }
  mark(startMarks.core);
  await fonts;
  mark(startMarks.fonts);
  startUp();
  mark(startMarks.plan);
  createRoot(root).render(
    <StrictMode>
      <App />
      <FirstScreenMark />
    </StrictMode>,
  );
}
