// What Home costs in the page, drawn by React into a test document (jsdom, Testing Library) with
// the WebAssembly core: from a plan handed to the store to the first complete Home, and from one
// check-in to Home drawn again; on the large plan and, for scale, on the example plan.
import { act, cleanup, render, screen } from '@testing-library/react';
import { bench, describe } from 'vitest';
import { call } from '../core';
import { Home } from '../pages/home';
import { checkIn, replaceData } from '../plan';
import type { Plan } from '../plan';
import { examplePlan, exampleToday } from './example-plan';
import { largePlan } from './large-plan';

// A day inside the large plan, so every week of history has check-ins.
const largeToday = '2025-06-18';

const plans = [
  { name: 'the large plan', plan: largePlan(), today: largeToday },
  { name: 'the example plan', plan: examplePlan(), today: exampleToday },
];

function put(plan: Plan, today: string): void {
  call('dates.setTodayOverride', { date: today });
  const done = replaceData(plan);
  if (!done.ok) throw new Error(`The plan was refused: ${done.error}`);
}

// Home is complete once its last tile is there; a Home that failed would be fast and wrong.
function drawHome(): void {
  render(<Home />);
  screen.getByRole('heading', { name: 'Focus on Me' });
}

for (const { name, plan, today } of plans) {
  const measureId = plan.measures[0]?.id ?? '';
  describe(`Home on ${name}`, () => {
    bench(
      'from the plan in the store to the first complete Home',
      () => {
        put(plan, today);
        drawHome();
        cleanup();
      },
      { teardown: cleanup },
    );

    bench('the plan in the store alone, for scale', () => {
      put(plan, today);
    });

    bench(
      'one check-in, then Home drawn again',
      () => {
        act(() => {
          const done = checkIn(measureId, 1, today);
          if (!done.ok) throw new Error(`The check-in was refused: ${done.error}`);
        });
      },
      {
        setup: () => {
          put(plan, today);
          drawHome();
        },
        teardown: cleanup,
      },
    );
  });
}
