// The scorecard's two charts: the last six weeks against the six before, and where the
// check-ins of the last four weeks went, area by area.
import type { ScorecardEffort, ScorecardPeriods } from '../../core';
import { Term } from '../../glossary';
import { LineChart } from '../../scoring';

export function PeriodsTile({ periods }: { readonly periods: ScorecardPeriods }) {
  return (
    <section className="tile sc-chart" aria-labelledby="sc-periods-title">
      <h2 id="sc-periods-title">This period against last period</h2>
      {periods.empty !== null ? (
        <p className="sc-muted">{periods.empty}</p>
      ) : (
        <>
          <LineChart
            labels={periods.labels ?? []}
            series={[
              {
                id: 'last',
                name: 'Last 6 weeks',
                values: periods.last ?? [],
                tone: 'brand',
                filled: true,
              },
              {
                id: 'before',
                name: 'The 6 weeks before',
                values: periods.before ?? [],
                tone: 'muted',
                dashed: true,
              },
            ]}
            min={periods.min ?? 0}
            unit="%"
            height={200}
            name={periods.label ?? ''}
          />
          {periods.note != null && <p className="sc-muted">{periods.note}</p>}
        </>
      )}
    </section>
  );
}

export function EffortTile({ effort }: { readonly effort: ScorecardEffort }) {
  return (
    <section className="tile sc-chart" aria-labelledby="sc-effort-title">
      <header className="sc-section-head">
        <h2 id="sc-effort-title">
          {'Effort by '}
          <Term term="area" lower />
        </h2>
        <span className="sc-muted">{effort.total}</span>
      </header>
      <ul className="sc-effort">
        {effort.rows.map((row) => (
          <li key={row.area} className="sc-effort-row">
            <span className="sc-effort-area">
              <span>{row.area}</span>
              <span className="sc-muted">{row.goals}</span>
            </span>
            <span className="sc-effort-track" aria-hidden="true">
              <span className="sc-effort-bar" style={{ width: `${row.share * 100}%` }} />
            </span>
            <span className="sc-effort-count">{row.count}</span>
          </li>
        ))}
      </ul>
      <p className="sc-muted">{effort.note}</p>
    </section>
  );
}
