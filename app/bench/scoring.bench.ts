// What scoring costs the page on the large plan, through the WebAssembly core: everything Home
// draws in one crossing (cached, and right after a check-in, which rebuilds the scoring index),
// and the twelve-week views of every goal and every way to know.
import { bench, describe } from 'vitest';
import { call } from '../core';
import { largePlan } from './large-plan';

const plan = largePlan();
// A day inside the plan, so every week of history has check-ins.
const today = '2025-06-18';

function putLargePlan(): void {
  const put = call('plan.put', { plan });
  if (!put.ok) throw new Error(`The large plan was refused: ${put.error}`);
  call('dates.setTodayOverride', { date: today });
}
putLargePlan();
const measureId = plan.measures[1]?.id ?? '';

function home(): void {
  const answer = call('scoring.home', {});
  if (!answer.ok || answer.value.goals.length !== plan.goals.length) {
    throw new Error('Home did not come back whole.');
  }
}

function checkIn(): void {
  const done = call('plan.dispatch', {
    name: 'checkIn',
    args: { measureId, value: 3, date: today },
  });
  if (!done.ok) throw new Error(`The check-in was refused: ${done.error}`);
}

describe(`scoring a plan of ${plan.checkIns.length} check-ins`, () => {
  bench('scoring.home, nothing changed since the last draw', home, { setup: putLargePlan });

  bench(
    'checkIn, then scoring.home (the index is rebuilt)',
    () => {
      checkIn();
      home();
    },
    { setup: putLargePlan },
  );

  bench('checkIn alone, for scale', checkIn, { setup: putLargePlan });

  bench(
    'every goal view and measure view, one call per screen',
    () => {
      call('scoring.goalViews', {});
      for (const goal of plan.goals) call('scoring.measureViews', { goalId: goal.id });
    },
    { setup: putLargePlan },
  );

  bench(
    'every goal view and measure view, one call each',
    () => {
      for (const goal of plan.goals) call('scoring.goalView', { goalId: goal.id });
      for (const measure of plan.measures) call('scoring.measureView', { measureId: measure.id });
    },
    { setup: putLargePlan },
  );
});
