import { StrictMode } from 'react';
import { createRoot } from 'react-dom/client';
import { loadCore } from '../core';
import type { Result } from '../core';
import { startUp } from '../storage';
import { App } from './App';

// Everything after the core has loaded runs synchronously, so the page waits for the core
// before it draws anything; without it there is no page, only the reason. The first screen
// draws on the plan the start-up chose.
export async function start(
  root: HTMLElement,
  load: () => Promise<Result<void>> = loadCore,
): Promise<void> {
  const loaded = await load();
  if (!loaded.ok) {
    root.textContent = `Tovrika could not start: ${loaded.error}`;
    return;
  }
  startUp();
  createRoot(root).render(
    <StrictMode>
      <App />
    </StrictMode>,
  );
}
