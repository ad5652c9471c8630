import { Inbox } from 'lucide-react';
import { definePage } from '../definePage';
import { ApprovalsPage } from './ApprovalsPage';

export const approvals = definePage({
  name: 'approvals',
  title: 'Ostrel',
  back: null,
  nav: { icon: Inbox, rail: { list: 'second', at: 0 }, phone: { list: 'more', at: 4 } },
  component: ApprovalsPage,
});
