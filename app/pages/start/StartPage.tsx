// Getting Started. A page the hub opens (the reflection, Get to know me, the profile, the
// personality questions) is named by the address; without one the page shows the way to them.
import { useNarrow } from '../../components';
import { usePlanStore } from '../../plan';
import type { PageProps } from '../definePage';
import { NotBuilt } from '../NotBuilt';
import { AboutMe } from './AboutMe';
import { isSinglePageKind } from './opening';
import { SinglePageOf } from './SinglePages';
import './start.css';

export function StartPage({ route }: PageProps) {
  const isSample = usePlanStore((state) => state.data.isSample);
  const narrow = useNarrow();
  // The example plan is Jordan's: its answers are not the person's to change.
  if (isSample) return <NotBuilt title="Getting Started" />;
  if (isSinglePageKind(route.id)) return <SinglePageOf kind={route.id} />;
  return (
    <article className="start-hub">
      {!narrow && <h1>Getting Started</h1>}
      <AboutMe />
    </article>
  );
}
