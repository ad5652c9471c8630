export { CheckInDialog } from './CheckInDialog';
export type { CheckInDialogProps } from './CheckInDialog';
