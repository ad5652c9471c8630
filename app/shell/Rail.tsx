// The wide layout's side rail: the way home, the check-in, both navigation lists and, at the
// foot, whose plan this is.
import { CirclePlus } from 'lucide-react';
import { navigate, openCheckIn, usePlanStore, type PageName } from '../plan';
import { initialOf, ProductMark, ScorecardStripe } from '../components';
import { railMain, railSecond } from './nav';
import { NavButton, usePointsWords, useWaitingCount, WaitingBadge } from './parts';

function Person() {
  const name = usePlanStore((state) => state.data.profile.name.trim());
  const points = usePointsWords();
  return (
    <div className="rail-person">
      <span className="person-badge" aria-hidden>
        {initialOf(name)}
      </span>
      <span className="person-words">
        <span className="person-name">{name === '' ? 'My plan' : name}</span>
        <span className="person-points">{points}</span>
      </span>
    </div>
  );
}

export function Rail({ page }: { readonly page: PageName }) {
  const waiting = useWaitingCount();
  const choose = (target: PageName) => {
    navigate(target);
  };
  return (
    <nav className="rail" aria-label="Main">
      <button
        type="button"
        className="rail-brand"
        aria-label="Tovrika home"
        onClick={() => {
          navigate('home');
        }}
      >
        <ProductMark size={30} form="single" />
        <span className="rail-brand-word" aria-hidden>
          Tovrika
        </span>
      </button>
      <ScorecardStripe />
      <button
        type="button"
        className="rail-check-in"
        onClick={() => {
          openCheckIn();
        }}
      >
        <CirclePlus size={20} aria-hidden />
        Check in
      </button>
      <ul className="nav-list">
        {railMain.map((entry) => (
          <li key={entry.page}>
            <NavButton entry={entry} page={page} onChoose={choose} />
          </li>
        ))}
      </ul>
      <ul className="nav-list nav-list-second">
        {railSecond.map((entry) => (
          <li key={entry.page}>
            <NavButton
              entry={entry}
              page={page}
              onChoose={choose}
              badge={entry.page === 'approvals' ? <WaitingBadge count={waiting} /> : undefined}
            />
          </li>
        ))}
      </ul>
      <Person />
    </nav>
  );
}
