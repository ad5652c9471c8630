// What a large plan costs the page: putting it in the core, writing it out, and one check-in
// from the action to the updated mirror, beside a plain JSON.parse of the same text.
import { bench, describe } from 'vitest';
import { call } from '../core';
import { checkIn, getState, replaceData } from '../plan';
import { largePlan, writeLargePlanIfAsked } from './large-plan';

const plan = largePlan();
const text = JSON.stringify(plan);
const written = await writeLargePlanIfAsked(text);
if (written !== null) console.log(`The large plan is in ${written}.`);

// A refused plan would be answered fast and measure nothing, so the plan must go in whole.
function putLargePlan(): void {
  const put = replaceData(plan);
  if (!put.ok) throw new Error(`The large plan was refused: ${put.error}`);
}
putLargePlan();
const measureId = plan.measures[0]?.id ?? '';

describe(`a plan of ${plan.checkIns.length} check-ins, ${Math.round(text.length / 1024)} KiB`, () => {
  // Includes writing the arguments as JSON, as every call through the door does.
  bench('plan.put', () => {
    call('plan.put', { plan });
  });

  bench(
    'plan.write, compact',
    () => {
      call('plan.write', {});
    },
    { setup: putLargePlan },
  );

  // What local storage asks for 250 ms after a change: the whole plan after one check-in.
  bench(
    'checkIn, then plan.write, compact',
    () => {
      call('plan.dispatch', {
        name: 'checkIn',
        args: { measureId, value: 2, date: '2025-12-30' },
      });
      call('plan.write', {});
    },
    { setup: putLargePlan },
  );

  bench(
    'checkIn, core action and mirror update',
    () => {
      const made = checkIn(measureId, 1, '2025-12-31');
      if (!made.ok || getState().data.checkIns.at(-1)?.id !== made.value.id) {
        throw new Error('The check-in did not reach the mirror.');
      }
    },
    { setup: putLargePlan },
  );

  bench('JSON.parse of the same text, for scale', () => {
    JSON.parse(text);
  });
});
