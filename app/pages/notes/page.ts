import { NotebookPen } from 'lucide-react';
import { definePage } from '../definePage';

export const notes = definePage({
  name: 'notes',
  title: 'Me Notes',
  back: null,
  nav: { icon: NotebookPen, rail: { list: 'main', at: 4 }, phone: { list: 'more', at: 0 } },
});
