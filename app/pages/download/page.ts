import { definePage } from '../definePage';

export const download = definePage({
  name: 'download',
  title: 'Get Tovrika',
  back: 'settings',
});
