// Types for the Emscripten glue, which is built from core/ and has none of its own.
declare module '*/generated/tovrika-core.mjs' {
  const createCoreModule: import('./module').CoreModuleFactory;
  export default createCoreModule;
}
