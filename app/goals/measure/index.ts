// The measure form: the goal builder edits several at once, the goal page one.
export { MeasureForm } from './MeasureForm';
export type { MeasureFormProps } from './MeasureForm';
