// What the plan's files cost the page for a large plan: each export as the core writes it,
// and the check of the large plan's own file brought back in.
import { bench, describe } from 'vitest';
import { call } from '../core';
import { replaceData } from '../plan';
import { largePlan } from './large-plan';

const plan = largePlan();
const put = replaceData(plan);
if (!put.ok) throw new Error(`The large plan was refused: ${put.error}`);
const fileText = JSON.stringify(plan, null, 2);

describe(`the files of a plan of ${plan.checkIns.length} check-ins`, () => {
  bench('files.checkInsSheet', () => {
    call('files.checkInsSheet', {});
  });

  bench('files.goalsSheet', () => {
    call('files.goalsSheet', {});
  });

  bench('files.planFile', () => {
    call('files.planFile', {});
  });

  // A refusal would be answered fast and measure nothing, so the file must be found whole.
  bench('files.checkImport', () => {
    const checked = call('files.checkImport', { text: fileText, fileName: 'tovrika-plan.json' });
    if (!checked.ok || checked.value.state !== 'ready') {
      throw new Error('The large plan file was refused.');
    }
  });
});
