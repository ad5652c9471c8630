// Runs the proposal engine over the plan a short while after the plan's scores could have
// moved, and puts whatever it proposes in front of the person.
import { useEffect } from 'react';
import { raiseProposals, usePlanStore, type Proposal } from '../plan';
import { useStorageStatus } from '../storage';

export const proposalWaitMs = 400;

// The engine reads the plan the core holds, which is the plan on screen. The core has no
// proposal engine yet, so there is nothing to propose today; the runner around it already
// keeps its timing, so the engine only has to be called from here.
export function runProposals(): readonly Proposal[] {
  return [];
}

// The engine is a parameter so that the timing can be shown with an engine that proposes.
export function useProposalRunner(engine: () => readonly Proposal[] = runProposals): void {
  const goals = usePlanStore((state) => state.data.goals);
  const measures = usePlanStore((state) => state.data.measures);
  const checkIns = usePlanStore((state) => state.data.checkIns);
  const onboardingDone = usePlanStore((state) => state.data.profile.onboardingDone);
  const reviews = usePlanStore((state) => state.data.reviewsDone.length);
  const asking = useStorageStatus((status) => status.choice !== null);
  useEffect(() => {
    // Nothing to weigh before Getting Started has given the plan a goal, and nothing to put
    // in front of someone who is still choosing which plan to keep.
    if (asking || (!onboardingDone && goals.length === 0)) return;
    const timer = setTimeout(() => {
      const proposals = engine();
      if (proposals.length > 0) raiseProposals(proposals);
    }, proposalWaitMs);
    return () => {
      clearTimeout(timer);
    };
  }, [goals, measures, checkIns, onboardingDone, reviews, asking, engine]);
}
