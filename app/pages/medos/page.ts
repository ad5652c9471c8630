import { ListChecks } from 'lucide-react';
import { definePage } from '../definePage';
import { MeDosPage } from './MeDosPage';

export const medos = definePage({
  name: 'medos',
  title: 'Me Dos',
  back: null,
  nav: { icon: ListChecks, rail: { list: 'main', at: 3 }, phone: { list: 'tabs', at: 2 } },
  component: MeDosPage,
});
