import { describe, expect, it } from 'vitest';
import { addressOf, parseAddress, type Route } from './route';

describe('addresses', () => {
  it.each([
    ['#home', { name: 'home' }],
    ['home', { name: 'home' }],
    ['#goal.g1', { name: 'goal', id: 'g1' }],
    ['#grovika.', { name: 'grovika' }],
    ['#scorecard.a.b', { name: 'scorecard', id: 'a.b' }],
    ['#newGoal.money', { name: 'newGoal', id: 'money' }],
    ['#', null],
    ['', null],
    ['#nowhere', null],
    ['#.g1', null],
    ['##home', null],
  ])('%j names %j', (text, route) => {
    expect(parseAddress(text)).toEqual(route);
  });

  it.each<[Route, string, Route]>([
    [{ name: 'trends' }, 'trends', { name: 'trends' }],
    [{ name: 'goal', id: 'g1' }, 'goal.g1', { name: 'goal', id: 'g1' }],
    [{ name: 'goal', id: '' }, 'goal', { name: 'goal' }],
  ])('writes %j as %s and reads it back', (route, address, readBack) => {
    expect(addressOf(route)).toBe(address);
    expect(parseAddress(`#${address}`)).toEqual(readBack);
  });
});
