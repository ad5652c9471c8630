// What one run of the planning helper costs the page through the WebAssembly core: the
// runner's question on the example plan and on the large plan, with the scoring views already
// drawn (Home is on screen when the runner fires), and right after a check-in, which drops them.
import { bench, describe } from 'vitest';
import { call } from '../core';
import { examplePlan, exampleToday } from './example-plan';
import { largePlan } from './large-plan';

const large = largePlan();
const example = examplePlan();
// A day inside the large plan, so every week of history has check-ins.
const largeToday = '2025-06-18';
const measureId = large.measures[1]?.id ?? '';

function put(plan: unknown, today: string): () => void {
  return () => {
    const done = call('plan.put', { plan });
    if (!done.ok) throw new Error(`The plan was refused: ${done.error}`);
    call('dates.setTodayOverride', { date: today });
    call('scoring.home', {});
  };
}

function propose(): void {
  const answer = call('guidance.proposeChanges', {});
  if (!answer.ok) throw new Error(`No run: ${answer.error}`);
}

describe('one run of the planning helper', () => {
  bench(`guidance.proposeChanges, plan of ${large.checkIns.length} check-ins`, propose, {
    setup: put(large, largeToday),
  });

  bench(
    'checkIn, then guidance.proposeChanges on the large plan (views rebuilt)',
    () => {
      const done = call('plan.dispatch', {
        name: 'checkIn',
        args: { measureId, value: 3, date: largeToday },
      });
      if (!done.ok) throw new Error(`The check-in was refused: ${done.error}`);
      propose();
    },
    { setup: put(large, largeToday) },
  );

  bench('guidance.proposeChanges, example plan', propose, {
    setup: put(example, exampleToday),
  });
});
