// The frame around the page: the side rail when the window is wide, the top bar and bottom
// tabs when it is narrow. The page area keeps its place in both, so crossing the line keeps
// the page as it was.
import { useState } from 'react';
import { usePlanStore } from '../plan';
import { MoreSheet, Tabs, TopBar } from './Narrow';
import { PageArea, SkipLink } from './parts';
import { Rail } from './Rail';
import { useNarrow } from '../components';
import './shell.css';

export function Frame() {
  const narrow = useNarrow();
  const page = usePlanStore((state) => state.route.name);
  const [moreOpen, setMoreOpen] = useState(false);
  // The sheet belongs to the narrow layout: widening the window closes it for good.
  const [wasNarrow, setWasNarrow] = useState(narrow);
  if (wasNarrow !== narrow) {
    setWasNarrow(narrow);
    if (!narrow) setMoreOpen(false);
  }
  const closeMore = () => {
    setMoreOpen(false);
  };
  return (
    <div className={`shell ${narrow ? 'shell-narrow' : 'shell-wide'}`}>
      <SkipLink />
      {narrow ? <TopBar /> : <Rail page={page} />}
      <PageArea />
      {narrow ? (
        <Tabs
          page={page}
          moreOpen={moreOpen}
          onMore={() => {
            setMoreOpen(true);
          }}
        />
      ) : null}
      {narrow && moreOpen ? <MoreSheet page={page} onClose={closeMore} /> : null}
    </div>
  );
}
