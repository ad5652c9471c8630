// Where the goal lives: its scorecard (a way back there), its area, its rank while active and
// the other scorecards it also counts in.
import { ChevronLeft } from 'lucide-react';
import type { GoalStrip } from '../../core';
import { Term } from '../../glossary';
import { addressOf, navigate } from '../../plan';

export function WhereStrip({
  strip,
  phone,
}: {
  readonly strip: GoalStrip;
  readonly phone: boolean;
}) {
  const toScorecard = () => {
    navigate('scorecard', strip.scorecardId);
  };
  const rest = (
    <>
      {strip.area !== null && <span className="chip">{strip.area}</span>}
      {strip.rank !== null && (
        <span className="chip">
          <Term term="rank" /> {strip.rank}
        </span>
      )}
      {strip.alsoIn.map((also) => (
        <span key={also.id} className="chip">
          {also.text}
        </span>
      ))}
    </>
  );
  if (phone) {
    return (
      <div className="chips goal-where" role="group" aria-label="Where this goal lives">
        <button type="button" className="chip goal-where-home" onClick={toScorecard}>
          {strip.scorecardName}
        </button>
        {rest}
      </div>
    );
  }
  return (
    <nav className="goal-where" aria-label="Where this goal lives">
      <a
        className="back-link"
        href={`#${addressOf({ name: 'scorecard', id: strip.scorecardId })}`}
        onClick={(event) => {
          event.preventDefault();
          toScorecard();
        }}
      >
        <ChevronLeft size={18} aria-hidden />
        {strip.scorecardName}
      </a>
      <span className="chips">{rest}</span>
    </nav>
  );
}
