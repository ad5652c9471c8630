// Getting Started. A page the hub opens (the reflection, Get to know me, the profile, the
// personality questions) is named by the address; without one the page shows the way to them.
import { usePlanStore } from '../../plan';
import type { PageProps } from '../definePage';
import { Hub } from './hub/Hub';
import { isSinglePageKind } from './opening';
import { SinglePageOf } from './SinglePages';
import { Welcome } from './welcome/Welcome';
import './start.css';

export function StartPage({ route }: PageProps) {
  const isSample = usePlanStore((state) => state.data.isSample);
  // The example plan is Jordan's: its answers are not the person's to change.
  if (isSample) return <Welcome />;
  if (isSinglePageKind(route.id)) return <SinglePageOf kind={route.id} />;
  return <Hub />;
}
