// Pieces both layouts share: the skip link, a navigation entry, the page area with its
// notices, and the counts the entries show.
import type { ReactNode } from 'react';
import { addressOf, selectPointsTotal, usePlanStore, type PageName } from '../plan';
import { countWords } from '../scoring';
import { ExamplePlanNotice, StorageNotices } from '../storage';
import { FailureBoundary } from './Failure';
import { GroupMark } from '../components';
import { isCurrent, type NavEntry } from './nav';
import { pages } from './registry';
import { shownPage } from './pages';

export function SkipLink() {
  return (
    <a
      className="skip-link"
      href="#main"
      onClick={(event) => {
        // The address names pages; the link only moves focus.
        event.preventDefault();
        document.getElementById('main')?.focus();
      }}
    >
      Skip to content
    </a>
  );
}

export function useWaitingCount(): number {
  return usePlanStore(
    (state) => state.data.proposals.filter((proposal) => proposal.state === 'waiting').length,
  );
}

export function NavButton(props: {
  readonly entry: NavEntry;
  readonly page: PageName;
  readonly onChoose: (page: PageName) => void;
  readonly badge?: ReactNode;
}) {
  const { entry } = props;
  const Icon = entry.icon;
  const current = isCurrent(entry, props.page);
  return (
    <button
      type="button"
      className={`nav-entry${current ? ' is-current' : ''}`}
      aria-current={current ? 'page' : undefined}
      onClick={() => {
        props.onChoose(entry.page);
      }}
    >
      {Icon === null ? <GroupMark size={20} /> : <Icon size={20} aria-hidden />}
      <span className="nav-label">{entry.label}</span>
      {props.badge}
    </button>
  );
}

// The number of waiting proposals beside the Ostrel entry, when there are any.
export function WaitingBadge({ count }: { readonly count: number }) {
  if (count <= 0) return null;
  return (
    <span className="nav-badge">
      <span aria-hidden>{count}</span>
      <span className="sr-only">{`${count} waiting`}</span>
    </span>
  );
}

// The main region: the notices, then the page in a boundary of its own that starts afresh on
// every change of page.
export function PageArea() {
  const route = usePlanStore((state) => state.route);
  const Page = pages[shownPage(route)];
  return (
    <main id="main" className="page-area" tabIndex={-1}>
      <div className="notices">
        <StorageNotices />
        <ExamplePlanNotice />
      </div>
      <FailureBoundary key={addressOf(route)}>
        <Page route={route} />
      </FailureBoundary>
    </main>
  );
}

// "1 point", "1,250 points".
export function usePointsWords(): string {
  return usePlanStore((state) => countWords(selectPointsTotal(state), 'point'));
}
