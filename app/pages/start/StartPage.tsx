// Getting Started. The example plan shows the welcome; a new plan runs through its first five
// steps; after that the hub leads to the setup of each further scorecard (named by the
// address, "start.money") and to the pages about the person (the reflection, Get to know me,
// the profile, the personality questions), which the address also names.
import { navigate, selectEffectiveScorecards, usePlanStore } from '../../plan';
import type { PageProps } from '../definePage';
import { Flow } from './flow/Flow';
import { Hub } from './hub/Hub';
import { isSinglePageKind, openHub } from './opening';
import { SinglePageOf } from './SinglePages';
import { Welcome } from './welcome/Welcome';
import './start.css';

function toHome(): void {
  navigate('home');
}

export function StartPage({ route }: PageProps) {
  const isSample = usePlanStore((state) => state.data.isSample);
  const onboarded = usePlanStore((state) => state.data.profile.onboardingDone);
  const createdAt = usePlanStore((state) => state.data.profile.createdAt);
  // A scorecard named by the address and not set up yet gets its setup run.
  const setUpNext = usePlanStore((state) => {
    const id = route.id;
    const known = selectEffectiveScorecards(state).find((scorecard) => scorecard.id === id);
    return known !== undefined && !state.data.profile.scorecardsSetUp.includes(known.id)
      ? known.id
      : null;
  });
  // The example plan is Jordan's: its answers are not the person's to change.
  if (isSample) return <Welcome />;
  if (isSinglePageKind(route.id)) return <SinglePageOf kind={route.id} />;
  if (!onboarded) {
    return <Flow key={createdAt} scorecardId="healthy" firstRun onExit={toHome} />;
  }
  if (setUpNext !== null) {
    return <Flow key={setUpNext} scorecardId={setUpNext} firstRun={false} onExit={openHub} />;
  }
  return <Hub />;
}
