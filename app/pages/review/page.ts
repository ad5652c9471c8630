import { definePage } from '../definePage';

export const review = definePage({
  name: 'review',
  title: 'Weekly review',
  back: 'trends',
});
