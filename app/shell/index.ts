// The app frame: the root, and the page titles and routes as the frame reads them.
export { App } from './App';
export { backTarget, fixedTitles, pageTitle, shownPage, topBarTitle } from './pages';
