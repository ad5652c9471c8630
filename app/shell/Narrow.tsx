// The narrow layout's bars: the top bar with the way back, the page's title and the Ostrel
// button, and the bottom tabs with the check-in in the middle and the rest under "More".
import { ChevronLeft, CirclePlus, Ellipsis, Inbox } from 'lucide-react';
import { Dialog, ProductMark } from '../components';
import {
  addressOf,
  navigate,
  openCheckIn,
  parseAddress,
  usePlanStore,
  type PageName,
} from '../plan';
import { isCurrent, moreSheet, phoneTabs } from './nav';
import { backTarget, fixedTitles, topBarTitle } from './pages';
import { NavButton, useWaitingCount, WaitingBadge } from './parts';

export function TopBar() {
  // Selected as an address, which stays the same value while the target does.
  const backAddress = usePlanStore((state) => {
    const target = backTarget(state.route, state);
    return target === null ? null : addressOf(target);
  });
  const back = backAddress === null ? null : parseAddress(backAddress);
  const title = usePlanStore((state) => topBarTitle(state.route, state));
  const waiting = useWaitingCount();
  return (
    <header className="top-bar">
      {back === null ? (
        <button
          type="button"
          className="top-bar-mark"
          aria-label="Tovrika home"
          onClick={() => {
            navigate('home');
          }}
        >
          <ProductMark size={30} />
        </button>
      ) : (
        <button
          type="button"
          className="icon-btn"
          aria-label={`Back to ${fixedTitles[back.name]}`}
          onClick={() => {
            navigate(back);
          }}
        >
          <ChevronLeft size={24} aria-hidden />
        </button>
      )}
      <p className="top-bar-title">{title}</p>
      <button
        type="button"
        className="icon-btn top-bar-ostrel"
        aria-label={`Ostrel, ${waiting} waiting`}
        onClick={() => {
          navigate('approvals');
        }}
      >
        <Inbox size={22} aria-hidden />
        {waiting > 0 && <span className="dot" aria-hidden />}
      </button>
    </header>
  );
}

export function Tabs(props: {
  readonly page: PageName;
  readonly moreOpen: boolean;
  readonly onMore: () => void;
}) {
  const { page } = props;
  const choose = (target: PageName) => {
    navigate(target);
  };
  const moreCurrent = moreSheet.some((entry) => isCurrent(entry, page));
  // The check-in stands in the middle of the bar, counting "More" at its end.
  const middle = Math.floor((phoneTabs.length + 1) / 2);
  const beforeCheckIn = phoneTabs.slice(0, middle);
  const afterCheckIn = phoneTabs.slice(middle);
  return (
    <nav className="tabs" aria-label="Main">
      {beforeCheckIn.map((entry) => (
        <NavButton key={entry.page} entry={entry} page={page} onChoose={choose} />
      ))}
      <button
        type="button"
        className="tabs-check-in"
        onClick={() => {
          openCheckIn();
        }}
      >
        <CirclePlus size={30} aria-hidden />
        <span className="nav-label">Check in</span>
      </button>
      {afterCheckIn.map((entry) => (
        <NavButton key={entry.page} entry={entry} page={page} onChoose={choose} />
      ))}
      <button
        type="button"
        className={`nav-entry${moreCurrent || props.moreOpen ? ' is-current' : ''}`}
        aria-current={moreCurrent ? 'page' : undefined}
        aria-haspopup="dialog"
        aria-expanded={props.moreOpen}
        onClick={props.onMore}
      >
        <Ellipsis size={20} aria-hidden />
        <span className="nav-label">More</span>
      </button>
    </nav>
  );
}

export function MoreSheet(props: { readonly page: PageName; readonly onClose: () => void }) {
  const waiting = useWaitingCount();
  return (
    <Dialog title="More" onClose={props.onClose} className="more-sheet">
      <ul className="nav-list">
        {moreSheet.map((entry) => (
          <li key={entry.page}>
            <NavButton
              entry={entry}
              page={props.page}
              onChoose={(target) => {
                props.onClose();
                navigate(target);
              }}
              badge={entry.page === 'approvals' ? <WaitingBadge count={waiting} /> : undefined}
            />
          </li>
        ))}
      </ul>
    </Dialog>
  );
}
