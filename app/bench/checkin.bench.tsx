// A check-in from the dialog with Home behind it: the person taps to check in and both
// draw again, then "Undo" and both draw again; on the large plan and, for scale, the example.
import { act, cleanup, fireEvent, render, screen, within } from '@testing-library/react';
import { bench, describe } from 'vitest';
import { call } from '../core';
import { CheckInDialog } from '../goals/checkin';
import { Home } from '../pages/home';
import { replaceData } from '../plan';
import type { Plan } from '../plan';
import { examplePlan, exampleToday } from './example-plan';
import { largePlan } from './large-plan';

const largeToday = '2025-06-18';

// A way to know of a goal under way that one tap checks in: "I did it today" for one counted
// by the time, else the first quick amount ("Add 2,000 steps").
function tappedMeasure(plan: Plan, today: string): string {
  const running = new Set(
    plan.goals.filter((g) => g.state === 'active' && g.startDate <= today).map((g) => g.id),
  );
  const ofKind = (kind: string) =>
    plan.measures.find((m) => m.kind === kind && running.has(m.goalId));
  const found = ofKind('howOften') ?? ofKind('howMuch');
  if (found === undefined) throw new Error('The plan has no way to know one tap checks in.');
  return found.id;
}

const plans = [
  { name: 'the large plan', plan: largePlan(), today: largeToday },
  { name: 'the example plan', plan: examplePlan(), today: exampleToday },
];

for (const { name, plan, today } of plans) {
  const measureId = tappedMeasure(plan, today);
  describe(`a check-in from the dialog on ${name}`, () => {
    bench(
      'check in, then undo; the dialog and Home drawn again after each',
      () => {
        const dialog = screen.getByRole('dialog');
        act(() => {
          const tap = within(dialog).getAllByRole('button', { name: /^(I did it|Add [\d$])/ })[0];
          if (tap !== undefined) fireEvent.click(tap);
        });
        act(() => {
          fireEvent.click(within(dialog).getByRole('button', { name: /^Undo/ }));
        });
      },
      {
        setup: () => {
          call('dates.setTodayOverride', { date: today });
          const done = replaceData(plan);
          if (!done.ok) throw new Error(`The plan was refused: ${done.error}`);
          render(
            <>
              <Home />
              <CheckInDialog measureId={measureId} onClose={() => undefined} />
            </>,
          );
          screen.getByRole('heading', { name: 'Focus on Me' });
        },
        teardown: cleanup,
      },
    );
  });
}
