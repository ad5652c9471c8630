// The goal card as the page keeps it while a person types. The card's rules (filling it,
// moving it to another scorecard, adding a measure) and everything it draws come from the
// core; the page holds the working copy and which editors are open.
import { useMemo, useState } from 'react';
import { call } from '../../core';
import type { NewGoalCard, GoalCardView, MethodArgs, MethodName, MethodResult } from '../../core';
import { usePlanStore } from '../../plan';
import type { ScorecardId } from '../../plan';

export type FillSource = 'sentence' | 'library';

// A refusal here is a fault of the page, not of the person: the page's boundary shows it.
export function must<M extends MethodName>(method: M, args: MethodArgs<M>): MethodResult<M> {
  const answer = call(method, args);
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
}

export interface GoalCardState {
  readonly card: NewGoalCard;
  readonly view: GoalCardView;
  readonly setCard: (card: NewGoalCard) => void;
  // Editors that are open; a measure with problems is open whatever this says.
  readonly openKeys: ReadonlySet<string>;
  readonly toggleEditor: (key: string) => void;
  readonly source: FillSource | null;
  readonly showProblems: boolean;
  readonly setShowProblems: (on: boolean) => void;
  // Fills the card from a draft; the editors close and the problems hide.
  readonly fill: (card: NewGoalCard, source: FillSource) => void;
  readonly addMeasure: () => void;
  readonly removeMeasure: (key: string) => void;
}

export function useGoalCard(routeScorecard: ScorecardId | null): GoalCardState {
  const plan = usePlanStore((state) => state.data);
  const [card, setCard] = useState<NewGoalCard>(() =>
    must('builder.newCard', { scorecardId: routeScorecard }),
  );
  const [openKeys, setOpenKeys] = useState<ReadonlySet<string>>(
    () => new Set(card.measures.map((m) => m.key)),
  );
  const [source, setSource] = useState<FillSource | null>(null);
  const [showProblems, setShowProblems] = useState(false);

  // The card follows the address to another scorecard while the page stays open.
  const [followed, setFollowed] = useState(routeScorecard);
  if (followed !== routeScorecard) {
    setFollowed(routeScorecard);
    if (routeScorecard !== null && routeScorecard !== card.scorecardId) {
      setCard(must('builder.chooseScorecard', { card, scorecardId: routeScorecard }));
    }
  }

  const view = useMemo(
    () => must('views.goalCard', { card, examplesFor: routeScorecard }),
    // The plan is read too: the full-scorecard warning and the scorecards' names.
    // eslint-disable-next-line react-hooks/exhaustive-deps
    [card, routeScorecard, plan],
  );

  return {
    card,
    view,
    setCard,
    openKeys,
    toggleEditor: (key) => {
      const next = new Set(openKeys);
      if (next.has(key)) next.delete(key);
      else next.add(key);
      setOpenKeys(next);
    },
    source,
    showProblems,
    setShowProblems,
    fill: (filled, from) => {
      setCard(filled);
      setSource(from);
      setShowProblems(false);
      setOpenKeys(new Set());
    },
    addMeasure: () => {
      const added = must('builder.addMeasure', { card });
      setCard(added);
      const last = added.measures[added.measures.length - 1];
      if (last !== undefined) setOpenKeys(new Set([...openKeys, last.key]));
    },
    removeMeasure: (key) => {
      setCard({ ...card, measures: card.measures.filter((m) => m.key !== key) });
    },
  };
}
