// A scorecard's name, with its business name beside it for those who asked for business terms.
import type { PlansScorecard } from '../../core';

export function ScorecardName({ scorecard }: { readonly scorecard: PlansScorecard }) {
  return (
    <>
      {scorecard.name}
      {scorecard.businessName !== null && (
        <span className="plans-business"> ({scorecard.businessName})</span>
      )}
    </>
  );
}
