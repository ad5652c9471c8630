// How a page of Getting Started was opened: from the hub or from the profile, at which answer,
// and whether the personality questions start open. Held in memory only, beside the address
// that names the page, so a reload opens the page plainly from the hub.
import { navigate } from '../../plan';
import { editTargets, type EditTarget } from './targets';

export type SinglePageKind = 'reflection' | 'knowme' | 'profile' | 'personality';

export const singlePageKinds: readonly SinglePageKind[] = [
  'reflection',
  'knowme',
  'profile',
  'personality',
];

export function isSinglePageKind(id: string | undefined): id is SinglePageKind {
  return singlePageKinds.some((kind) => kind === id);
}

export interface Opening {
  readonly from: 'hub' | 'profile';
  readonly anchor: string | null;
  readonly deeper: boolean;
}

const plain: Opening = { from: 'hub', anchor: null, deeper: false };
let pending: { kind: SinglePageKind; opening: Opening } | null = null;

// Read, not taken: a page may be drawn more than once for one opening.
export function openingOf(kind: SinglePageKind): Opening {
  return pending?.kind === kind ? pending.opening : plain;
}

export function openSinglePage(kind: SinglePageKind, opening: Opening = plain): void {
  pending = { kind, opening };
  navigate('start', kind);
}

export function openHub(): void {
  pending = null;
  navigate('start');
}

// The profile's edit buttons: the page that holds the answer, at the answer.
export function editFromProfile(target: EditTarget): void {
  const { page, anchor } = editTargets[target];
  openSinglePage(page, { from: 'profile', anchor, deeper: target === 'deeper' });
}
