import { beforeEach, describe, expect, it } from 'vitest';
import { addList, addPoints, setScorecard, startFresh } from './actions';
import {
  selectEffectiveScorecards,
  selectPointsTotal,
  selectScorecard,
  selectScorecardMap,
} from './selectors';
import { subscribe } from './store';

describe('read access', () => {
  beforeEach(() => {
    startFresh();
  });

  it('keeps the effective scorecards until the setups change', () => {
    const builtIn = selectEffectiveScorecards();
    expect(builtIn.map((s) => s.id)).toEqual(['healthy', 'people', 'money', 'better']);
    addList('Groceries');
    expect(selectEffectiveScorecards()).toBe(builtIn);
    expect(selectScorecardMap()).toBe(selectScorecardMap());

    setScorecard('money', { name: 'Cash', hue: 'plum' });
    const custom = selectEffectiveScorecards();
    expect(custom).not.toBe(builtIn);
    expect(selectScorecard('money')).toMatchObject({ name: 'Cash', hue: 'plum', custom: true });
    expect(selectScorecardMap().get('healthy')).toEqual(builtIn[0]);

    setScorecard('money', { name: 'Money and Me', hue: 'cobalt' });
    expect(selectScorecard('money')).toEqual(builtIn[2]);
  });

  it('reads the scorecards of the state it is given, also a previous one', () => {
    const builtIn = selectEffectiveScorecards();
    const states: [string, string][] = [];
    const stop = subscribe((state, previous) => {
      states.push([
        selectScorecard('people', previous)?.name ?? '',
        selectScorecard('people', state)?.name ?? '',
      ]);
    });
    setScorecard('people', { name: 'My people' });
    setScorecard('people', { name: 'Our people' });
    stop();
    expect(states).toEqual([
      ['Me and People', 'My people'],
      ['My people', 'Our people'],
    ]);
    expect(selectEffectiveScorecards()).not.toBe(builtIn);
  });

  it('adds up the points', () => {
    expect(selectPointsTotal()).toBe(0);
    addPoints('Evaluation', 5);
    addPoints('Evaluation', -2);
    addPoints('Evaluation', 0.5);
    expect(selectPointsTotal()).toBe(3.5);
  });
});
