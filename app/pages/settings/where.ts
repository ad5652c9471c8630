// Where this page is running: inside the desktop program (its bridge is there), opened from a
// file, or served to a browser. What Settings says about the plan's keeping follows from it.
export type Where = 'app' | 'file' | 'browser';

export function whereRunning(): Where {
  if (window.__TOVRIKA_BRIDGE__ !== undefined) return 'app';
  return window.location.protocol === 'file:' ? 'file' : 'browser';
}

// The platform the desktop copy is offered for in this build.
export const platform = 'Mac';
