import { Sparkles } from 'lucide-react';
import { definePage } from '../definePage';

export const motivation = definePage({
  name: 'motivation',
  title: 'Motivation',
  back: null,
  nav: { icon: Sparkles, rail: { list: 'main', at: 5 }, phone: { list: 'more', at: 1 } },
});
