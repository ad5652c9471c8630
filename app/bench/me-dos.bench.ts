// What the Me Dos page costs through the WebAssembly core on the large plan: its one answer for
// the to-do list and for the week board, and a tick followed by the answer drawn after it.
import { bench, describe } from 'vitest';
import { call } from '../core';
import { largePlan } from './large-plan';

const plan = largePlan();
// A day inside the plan, so the board holds habits with done dates around it.
const today = '2025-06-18';
const openId = plan.meDos.find((meDo) => !meDo.done)?.id ?? '';

function putLargePlan(): void {
  const put = call('plan.put', { plan });
  if (!put.ok) throw new Error(`The large plan was refused: ${put.error}`);
  call('dates.setTodayOverride', { date: today });
}
putLargePlan();

function page(show: 'todo' | 'week'): void {
  const answer = call('views.meDosPage', { filter: null, show, lingering: [] });
  if (!answer.ok) throw new Error(`The Me Dos page did not answer: ${answer.error}`);
}

describe(`the Me Dos page, plan of ${plan.meDos.length} Me Dos`, () => {
  bench(
    'views.meDosPage, the to-do list',
    () => {
      page('todo');
    },
    { setup: putLargePlan },
  );

  bench(
    'views.meDosPage, the week board',
    () => {
      page('week');
    },
    { setup: putLargePlan },
  );

  bench(
    'toggleMeDo, then views.meDosPage with the row held',
    () => {
      const done = call('plan.dispatch', { name: 'toggleMeDo', args: { id: openId } });
      if (!done.ok) throw new Error(`The tick was refused: ${done.error}`);
      const answer = call('views.meDosPage', {
        filter: null,
        show: 'todo',
        lingering: [{ id: openId, index: 2 }],
      });
      if (!answer.ok) throw new Error(`The Me Dos page did not answer: ${answer.error}`);
    },
    { setup: putLargePlan },
  );
});
