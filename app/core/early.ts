// Imported first of all by the page's entry: the core starts loading here, so that fetching and
// compiling its .wasm (which the browser does off the main thread) overlaps the evaluation of
// the rest of the page's script instead of following it.
import { loadCore } from './load';

export const coreLoading = loadCore();
