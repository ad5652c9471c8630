// Four key numbers, each beside the week before, with its change.
import type { KeyNumber, KeyNumberChange } from '../../core';
import { Delta, TrendArrow } from '../../scoring';

function Change({ change }: { readonly change: KeyNumberChange }) {
  if (change.kind === 'score') {
    if (change.trend === null) return null;
    return (
      <span className="sc-key-change">
        <TrendArrow
          direction={change.trend}
          good={change.trend === 'level' ? null : change.trend === 'up'}
        />
        <Delta delta={change.delta} trend={change.trend} />
      </span>
    );
  }
  // A rise in a count is good news; a fall is only told, not judged.
  return (
    <span className="sc-key-change">
      <TrendArrow direction={change.direction} good={change.direction === 'up' ? true : null} />
      <span className="sc-key-count">{change.text}</span>
    </span>
  );
}

export function KeyNumbers({ numbers }: { readonly numbers: readonly KeyNumber[] }) {
  return (
    <section className="sc-keys" aria-label="Key numbers">
      <ul className="sc-key-grid">
        {numbers.map((number) => (
          <li key={number.label} className="tile sc-key">
            <p className="sc-key-label">{number.label}</p>
            <p className="sc-key-value">{number.value}</p>
            <p className="sc-key-before">
              <span>{number.before}</span>
              {number.change !== null && <Change change={number.change} />}
            </p>
          </li>
        ))}
      </ul>
    </section>
  );
}
