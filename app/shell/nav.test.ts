import { describe, expect, it } from 'vitest';
import { definePage } from '../pages/definePage';
import { moreSheet, navList, phoneTabs, railMain, railSecond, type NavEntry } from './nav';

// The lists are put together from places each page states in its own folder; this is the
// order a person sees.
describe('the navigation lists', () => {
  it.each<[string, readonly NavEntry[], string[]]>([
    [
      'the rail',
      railMain,
      ['Home', 'Tovrika', 'How it connects', 'Me Dos', 'Me Notes', 'Motivation', 'Reports'],
    ],
    [
      'the rail below',
      railSecond,
      ['Ostrel', 'Grovika', 'Fellowmere', 'Getting Started', 'Settings'],
    ],
    ['the bottom tabs', phoneTabs, ['Home', 'Tovrika', 'Me Dos']],
    [
      'the More sheet',
      moreSheet,
      [
        'Me Notes',
        'Motivation',
        'Reports',
        'How it connects',
        'Ostrel',
        'Grovika',
        'Fellowmere',
        'Getting Started',
        'Settings',
      ],
    ],
  ])('%s', (_, list, labels) => {
    expect(list.map((entry) => entry.label)).toEqual(labels);
  });

  it('refuses two pages at one place of a list', () => {
    const at = (name: 'map' | 'notes', place: number) =>
      definePage({
        name,
        title: name,
        back: null,
        nav: { icon: null, rail: { list: 'main', at: place }, phone: { list: 'more', at: place } },
      });
    expect(() => navList([at('map', 1), at('notes', 1)], (nav) => nav.rail, 'main')).toThrow(
      /place 1 of the main list/,
    );
    expect(
      navList([at('map', 2), at('notes', 1)], (nav) => nav.phone, 'more').map((e) => e.page),
    ).toEqual(['notes', 'map']);
  });
});
