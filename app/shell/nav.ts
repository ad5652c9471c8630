// The navigation lists: each entry's label, the page it opens and the other pages under
// which it still reads as the current one.
import {
  ChartColumn,
  Compass,
  House,
  Inbox,
  Library,
  ListChecks,
  NotebookPen,
  Settings,
  Sparkles,
  Target,
  Waypoints,
  type LucideIcon,
} from 'lucide-react';
import type { PageName } from '../plan';

export interface NavEntry {
  readonly label: string;
  readonly page: PageName;
  readonly also: readonly PageName[];
  // null: the entry shows the group-plans mark.
  readonly icon: LucideIcon | null;
}

const entry = (
  label: string,
  page: PageName,
  icon: LucideIcon | null,
  also: readonly PageName[] = [],
): NavEntry => ({ label, page, icon, also });

export const homeEntry = entry('Home', 'home', House);
export const plansEntry = entry('Tovrika', 'plans', Target, ['scorecard', 'goal', 'newGoal']);
const mapEntry = entry('How it connects', 'map', Waypoints);
export const meDosEntry = entry('Me Dos', 'medos', ListChecks);
const notesEntry = entry('Me Notes', 'notes', NotebookPen);
const motivationEntry = entry('Motivation', 'motivation', Sparkles);
const reportsEntry = entry('Reports', 'trends', ChartColumn, ['review']);
export const approvalsEntry = entry('Ostrel', 'approvals', Inbox);
const grovikaEntry = entry('Grovika', 'grovika', null);
const communityEntry = entry('Fellowmere', 'community', Library);
const startEntry = entry('Getting Started', 'start', Compass);
const settingsEntry = entry('Settings', 'settings', Settings, ['download']);

export const railMain: readonly NavEntry[] = [
  homeEntry,
  plansEntry,
  mapEntry,
  meDosEntry,
  notesEntry,
  motivationEntry,
  reportsEntry,
];

export const railSecond: readonly NavEntry[] = [
  approvalsEntry,
  grovikaEntry,
  communityEntry,
  startEntry,
  settingsEntry,
];

export const moreSheet: readonly NavEntry[] = [
  notesEntry,
  motivationEntry,
  reportsEntry,
  mapEntry,
  approvalsEntry,
  grovikaEntry,
  communityEntry,
  startEntry,
  settingsEntry,
];

export function isCurrent(item: NavEntry, page: PageName): boolean {
  return item.page === page || item.also.includes(page);
}
