// The picture on each kind's chip; the words beside it come from the core.
import {
  CalendarCheck,
  ClipboardCheck,
  Compass,
  Footprints,
  Hourglass,
  Lightbulb,
  Scale,
  type LucideIcon,
} from 'lucide-react';
import type { ProposalKind } from '../core/plan-types';

export const kindIcons: Readonly<Record<ProposalKind, LucideIcon>> = {
  evaluate: Hourglass,
  courseCorrection: Compass,
  balance: Scale,
  vitalFew: Footprints,
  weeklyReview: ClipboardCheck,
  checkInNudge: CalendarCheck,
  newGoal: Lightbulb,
};
