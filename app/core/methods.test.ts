import { describe, expect, it } from 'vitest';
import { planActionNames } from '../plan/actions';
import { call } from './call';
import { methodNames } from './methods';

// A method or action added on one side only would be a name the page cannot call or a call
// the core refuses at run time; here it fails at once.
describe('the page and the core name the same methods and actions', () => {
  const listed = call('core.methods', {});
  if (!listed.ok) throw new Error(listed.error);

  it.each<[string, readonly string[], readonly string[]]>([
    ['methods', methodNames, listed.value.methods],
    ['plan actions', planActionNames, listed.value.actions],
  ])('%s', (_, page, core) => {
    expect({ onlyInThePage: page.filter((name) => !core.includes(name)) }).toEqual({
      onlyInThePage: [],
    });
    expect({ onlyInTheCore: core.filter((name) => !page.includes(name)) }).toEqual({
      onlyInTheCore: [],
    });
  });
});
