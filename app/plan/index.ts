// The plan store as screens and the storage layer reach it.
export * from './actions';
export { mirrorWholePlan, replaceData } from './dispatch';
export { addressOf, isPageName, pageNames, parseAddress, routeOf } from './route';
export type { PageName, Route } from './route';
export * from './screen';
export * from './selectors';
export { getState, subscribe, usePlanStore } from './store';
export type { MeDoFormRequest, PlanListener, PlanState, Toast, ToastTone } from './store';
export { dismissToast, toast, toastLifetimeMs } from './toasts';
export type * from '../core/plan-types';
