import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { call } from '../core';
import { getState, setSettings, type Route } from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { installStorageDouble } from '../storage/testing';
import { backTarget, pageTitle, shownPage, topBarTitle } from './pages';

// The example plan: Jordan's twelve goals, "Get regular exercise" (sg-exercise) in Healthy Me.
beforeEach(() => {
  installStorageDouble();
  history.replaceState(null, '', '#');
  startUp({ today: '2025-03-04' });
});

afterEach(() => {
  resetStorageLayer();
  call('dates.setTodayOverride', { date: null });
});

describe('pageTitle', () => {
  it.each<[Route, string]>([
    [{ name: 'scorecard', id: 'healthy' }, 'Healthy Me'],
    [{ name: 'scorecard', id: 'work' }, 'Tovrika'],
    [{ name: 'scorecard' }, 'Tovrika'],
    // The address shows the plans page.
    [{ name: 'goal' }, 'Tovrika'],
    [{ name: 'goal', id: 'sg-exercise' }, 'Get regular exercise'],
    [{ name: 'goal', id: 'gone' }, 'Goal'],
    [{ name: 'grovika', id: 'g1' }, 'Grovika'],
    [{ name: 'map' }, 'How it connects'],
    [{ name: 'trends' }, 'Reports'],
    [{ name: 'community' }, 'Fellowmere'],
  ])('%j is titled %j', (route, title) => {
    expect(pageTitle(route)).toBe(title);
  });
});

describe('the page an address shows', () => {
  it.each<[Route, string]>([
    [{ name: 'goal' }, 'plans'],
    [{ name: 'goal', id: 'gone' }, 'goal'],
    [{ name: 'scorecard', id: 'work' }, 'plans'],
    [{ name: 'scorecard' }, 'plans'],
    [{ name: 'scorecard', id: 'money' }, 'scorecard'],
  ])('%j shows the %s page', (route, page) => {
    expect(shownPage(route)).toBe(page);
  });
});

describe('the narrow back targets', () => {
  it.each<[Route, Route | null]>([
    [
      { name: 'goal', id: 'sg-exercise' },
      { name: 'scorecard', id: 'healthy' },
    ],
    [{ name: 'goal', id: 'gone' }, { name: 'plans' }],
    [{ name: 'scorecard', id: 'people' }, { name: 'plans' }],
    // Addresses that show the plans page have nowhere to go back to.
    [{ name: 'scorecard', id: 'work' }, null],
    [{ name: 'goal' }, null],
    [
      { name: 'newGoal', id: 'money' },
      { name: 'scorecard', id: 'money' },
    ],
    [{ name: 'newGoal', id: 'work' }, { name: 'plans' }],
    [{ name: 'newGoal' }, { name: 'plans' }],
    [{ name: 'review' }, { name: 'trends' }],
    [{ name: 'download' }, { name: 'settings' }],
    [{ name: 'grovika', id: 'g1' }, { name: 'grovika' }],
    [{ name: 'grovika' }, null],
    [{ name: 'map' }, { name: 'home' }],
    [{ name: 'home' }, null],
    [{ name: 'trends' }, null],
    [{ name: 'settings' }, null],
    [{ name: 'start' }, null],
  ])('%j leads back to %j', (route, target) => {
    expect(backTarget(route)).toEqual(target);
  });
});

describe('the narrow top bar title', () => {
  it('names a scorecard, with its business name in brackets only when business terms are on', () => {
    const route: Route = { name: 'scorecard', id: 'money' };
    expect(topBarTitle(route)).toBe('Money and Me');
    setSettings({ businessTerms: true });
    expect(topBarTitle(route, getState())).toBe('Money and Me (Financial)');
    // Other pages keep their fixed titles, a goal page too.
    expect(topBarTitle({ name: 'goal', id: 'sg-exercise' })).toBe('Goal');
  });
});
