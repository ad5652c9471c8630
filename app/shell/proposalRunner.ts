// Runs the planning helper over the plan a short while after the plan's scores could have
// moved, and puts whatever it proposes in front of the person.
import { useEffect } from 'react';
import { runProposals, usePlanStore, type PlanState } from '../plan';
import { useStorageStatus } from '../storage';

export const proposalWaitMs = 400;

// Getting Started's welcome (the example plan) and its first run (a plan not onboarded yet)
// hold the page until the person has a plan of their own to weigh.
function isHeldByGettingStarted(state: PlanState): boolean {
  return (
    state.route.name === 'start' && (state.data.isSample || !state.data.profile.onboardingDone)
  );
}

// The engine is a parameter so that the timing can be shown with an engine of the test's.
export function useProposalRunner(engine: () => unknown = runProposals): void {
  const goals = usePlanStore((state) => state.data.goals);
  const measures = usePlanStore((state) => state.data.measures);
  const checkIns = usePlanStore((state) => state.data.checkIns);
  const onboardingDone = usePlanStore((state) => state.data.profile.onboardingDone);
  const reviews = usePlanStore((state) => state.data.reviewsDone.length);
  const held = usePlanStore(isHeldByGettingStarted);
  const asking = useStorageStatus((status) => status.choice !== null);
  useEffect(() => {
    // Nothing to weigh before Getting Started has given the plan a goal, and nothing to put
    // in front of someone who is still choosing which plan to keep.
    if (asking || held || (!onboardingDone && goals.length === 0)) return;
    const timer = setTimeout(() => {
      engine();
    }, proposalWaitMs);
    return () => {
      clearTimeout(timer);
    };
  }, [goals, measures, checkIns, onboardingDone, reviews, held, asking, engine]);
}
