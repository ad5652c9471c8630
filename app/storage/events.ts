// Another window of the page wrote the plan: adopt it when this window has nothing of its own
// to lose, or when the incoming plan is newer. Otherwise this window's next save wins.
import { getState } from '../plan';
import { isExamplePlan } from './facts';
import { planKey } from './keys';
import { putPlan } from './put';
import { planFromText } from './read';
import { run } from './state';
import { storageStatus } from './status';
import { noteSavedPlan } from './write';

export function onStorageEvent(event: StorageEvent): void {
  if (event.key !== planKey || event.newValue === null) return;
  const incoming = planFromText(event.newValue);
  if (incoming === null || isExamplePlan(incoming)) return;
  const here = getState().data;
  const pending = storageStatus().choice !== null;
  const adopt =
    (!run.unsaved && !pending) ||
    incoming.updatedAt > here.updatedAt ||
    (isExamplePlan(here) && !pending);
  if (!adopt) return;
  if (putPlan(incoming, false).ok) noteSavedPlan(incoming);
}

export function installStorageEvents(): () => void {
  window.addEventListener('storage', onStorageEvent);
  return () => {
    window.removeEventListener('storage', onStorageEvent);
  };
}
