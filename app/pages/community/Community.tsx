// Fellowmere: the built-in goal library, offered goal by goal to add to the plan. Goals other
// people offer live on the hosted service and do not appear in this build.
import { useEffect, useMemo, useRef, useState } from 'react';
import { call } from '../../core';
import type { LibraryGoal } from '../../core/goals-types';
import {
  addGoalFromDraft,
  selectEffectiveScorecards,
  toast,
  usePlanStore,
  type ScorecardId,
} from '../../plan';

interface Offer {
  readonly goal: LibraryGoal;
  readonly target: string;
}

// The library never changes while the page runs, nor do the words of its targets.
let offers: readonly Offer[] | null = null;

function libraryOffers(): readonly Offer[] {
  if (offers !== null) return offers;
  const library = call('goals.library', {});
  if (!library.ok) return [];
  offers = library.value.map((goal) => {
    const first = goal.measures[0];
    const words = first === undefined ? null : call('scoring.targetWords', { measure: first });
    return { goal, target: words?.ok === true ? words.value : '' };
  });
  return offers;
}

type Filter = 'all' | ScorecardId;

// Answers whether the goal is now in the plan.
function addToPlan(goal: LibraryGoal, scorecardName: string): boolean {
  const draft = call('goals.libraryDraft', { id: goal.id });
  if (!draft.ok) {
    toast(`This goal could not be added: ${draft.error}`);
    return false;
  }
  const added = addGoalFromDraft(draft.value);
  if (!added.ok) {
    toast(`This goal could not be added: ${added.error}`);
    return false;
  }
  const later =
    added.value.state === 'later' ? ', under Later (the six active goals are full)' : '';
  toast(`Added to ${scorecardName}${later}`, 'good');
  return true;
}

function OfferCard({
  offer,
  inPlan,
  scorecardName,
  grouped,
}: {
  readonly offer: Offer;
  readonly inPlan: boolean;
  readonly scorecardName: string;
  readonly grouped: boolean;
}) {
  const { goal } = offer;
  const Name = grouped ? 'h4' : 'h3';
  // The button goes once the goal is in the plan; the card's new state takes its focus, so a
  // keyboard or a screen reader stays on this card instead of falling back to the page.
  const stateRef = useRef<HTMLSpanElement>(null);
  const focusState = useRef(false);
  useEffect(() => {
    if (!focusState.current || stateRef.current === null) return;
    focusState.current = false;
    stateRef.current.focus();
  });
  return (
    <li className="offer-card" data-scorecard={goal.scorecardId}>
      <div className="chips">
        {offer.target !== '' && <span className="chip chip-target">{offer.target}</span>}
        <span className="chip">{goal.area}</span>
      </div>
      <Name>{goal.name}</Name>
      <p>{goal.want}</p>
      <div className="offer-foot">
        <span className="muted">From the Tovrika library</span>
        {inPlan ? (
          <span ref={stateRef} className="chip chip-done" tabIndex={-1}>
            In my plan
          </span>
        ) : (
          <button
            type="button"
            className="btn btn-small"
            aria-label={`Add to my plan: ${goal.name}`}
            onClick={() => {
              focusState.current = addToPlan(goal, scorecardName);
            }}
          >
            Add to my plan
          </button>
        )}
      </div>
    </li>
  );
}

export function Community() {
  const [filter, setFilter] = useState<Filter>('all');
  const scorecards = usePlanStore(selectEffectiveScorecards);
  const goals = usePlanStore((state) => state.data.goals);
  const linked = useMemo(
    () => new Set(goals.flatMap((goal) => (goal.libraryId === undefined ? [] : [goal.libraryId]))),
    [goals],
  );
  const all = libraryOffers();
  const shown = scorecards.filter((s) => filter === 'all' || s.id === filter);
  const groups = shown
    .map((scorecard) => ({
      scorecard,
      offers: all.filter((offer) => offer.goal.scorecardId === scorecard.id),
    }))
    .filter((group) => group.offers.length > 0);
  const chips: readonly { value: Filter; label: string }[] = [
    { value: 'all', label: 'All' },
    ...scorecards.map((s) => ({ value: s.id, label: s.name })),
  ];
  return (
    <section className="community">
      <h1>Fellowmere</h1>
      <p className="lead">
        Ready-made goals to add to your plan. Goals other people offered appear here on the Tovrika
        site, signed in.
      </p>
      <section aria-labelledby="goals-to-add">
        <h2 id="goals-to-add">Goals to add</h2>
        <div className="filter-chips" role="group" aria-label="Show goals for">
          {chips.map((chip) => (
            <button
              key={chip.value}
              type="button"
              className="chip chip-toggle"
              aria-pressed={filter === chip.value}
              onClick={() => {
                setFilter(chip.value);
              }}
            >
              {chip.label}
            </button>
          ))}
        </div>
        {groups.length === 0 ? (
          <div className="empty-state">
            <h3>Nothing offered yet</h3>
            <p>Goals other people offer appear here once they are approved.</p>
          </div>
        ) : (
          groups.map(({ scorecard, offers: list }) => (
            <section key={scorecard.id} aria-label={scorecard.name} className="offer-group">
              {filter === 'all' && <h3 className="group-heading">{scorecard.name}</h3>}
              <ul className="offer-list">
                {list.map((offer) => (
                  <OfferCard
                    key={offer.goal.id}
                    offer={offer}
                    inPlan={linked.has(offer.goal.id)}
                    scorecardName={scorecard.name}
                    grouped={filter === 'all'}
                  />
                ))}
              </ul>
            </section>
          ))
        )}
      </section>
    </section>
  );
}
