// Local storage of the plan and the page's start-up, as the shell and Settings reach them.
export { ChoiceDialog } from './ChoiceDialog';
export { ExamplePlanNotice, StorageNotices } from './Notices';
export { isEmptyPlan, isExamplePlan, isRealPlan, planLineage } from './facts';
export { planKey, privateCodeKey, seedKey, setAsideKey } from './keys';
export { putPlan } from './put';
export { readSetAside, readStoredPlan } from './read';
export type { StoredPlan } from './read';
export { backToSavedPlan, startOver } from './recover';
export { flushSave, saveDelayMs } from './save';
export { saveFile } from './saveFile';
export type { SaveOutcome } from './saveFile';
export { readStartOptions, startUp } from './startup';
export type { StartOptions } from './startup';
export { storageStatus, subscribeStorageStatus, useStorageStatus } from './status';
export type { Choice, ChoiceReason, ChoiceSide, StorageStatus } from './status';
export { writePlan } from './write';
