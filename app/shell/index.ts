// The app frame: the root, the page titles and routes as the frame reads them, and the
// narrow test screens use to pick their own arrangement.
export { App } from './App';
export { backTarget, fixedTitles, pageTitle, shownPage, topBarTitle } from './pages';
export { useNarrow } from './useNarrow';
export { GroupMark, ProductMark } from './Mark';
