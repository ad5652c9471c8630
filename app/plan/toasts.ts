// Short messages on screen. Each goes by itself after a while; the timer is the store's only
// deferred work.
import { getState, setState, type ToastTone } from './store';

export const toastLifetimeMs = 3800;

// "t", six random base-36 characters and the last four base-36 digits of the moment, as the
// plan's own ids are made.
export function newToastId(now: number = Date.now()): string {
  const random = Array.from(crypto.getRandomValues(new Uint8Array(6)), (byte) =>
    (byte % 36).toString(36),
  ).join('');
  return `t${random}${now.toString(36).slice(-4)}`;
}

// Shows a toast and answers its id.
export function toast(text: string, tone: ToastTone = 'plain'): string {
  const id = newToastId();
  setState({ toasts: [...getState().toasts, { id, text, tone }] });
  setTimeout(() => {
    dismissToast(id);
  }, toastLifetimeMs);
  return id;
}

export function dismissToast(id: string): void {
  const toasts = getState().toasts;
  // A toast already closed by hand leaves the state alone when its timer runs out.
  if (!toasts.some((t) => t.id === id)) return;
  setState({ toasts: toasts.filter((t) => t.id !== id) });
}
