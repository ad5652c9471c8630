export { call, callJson } from './call';
export { loadCore } from './load';
export type { CoreMethods, DateString, MethodArgs, MethodName, MethodResult } from './methods';
export type { Result } from './result';
