import { describe, expect, it } from 'vitest';
import type { ScoreView } from '../core/scoring-types';
import { chartLowerBound, scoreSentence, scoreWord, viewSentence, viewWord } from './words';

function view(score: number | null, provisional = false): ScoreView {
  return { score, provisional, previous: null, delta: null, trend: null, series: [], soFar: null };
}

describe('score words', () => {
  it.each([
    [null, 'No check-in yet', 'Check in to see your first score.'],
    [90, 'Great', 'On course. Keep doing what works.'],
    [70, 'Good', 'Close. A small push gets you on course.'],
    [64, 'So-so', 'Drifting. A little attention brings it back.'],
    [39.5, 'Slipping', 'Needs a change. Pick one thing to adjust.'],
    [12, 'Off course', 'Time to adjust the route. A small change is a fine place to start.'],
  ])('a score of %s is %s', (score, word, sentence) => {
    expect(scoreWord(score)).toBe(word);
    expect(scoreSentence(score)).toBe(sentence);
  });

  it('words a week still running apart from a completed one', () => {
    expect(viewWord(view(80, true))).toBe('So far this week');
    expect(viewSentence(view(80, true))).toBe(
      'The first week is still in progress. A face appears once the week is complete.',
    );
    expect(viewWord(view(null))).toBe('No check-in yet');
    expect(viewWord(view(80))).toBe('Good');
    expect(viewSentence(view(null))).toBe('Check in to see your first score.');
  });
});

describe('chartLowerBound', () => {
  it.each([
    [
      [
        [72, 85],
        [null, 64],
      ],
      60,
    ],
    [[[15]], 0],
    [[], 0],
    [[[null, null]], 0],
    [[[90, 99]], 60],
    [[[45]], 40],
    [[[20]], 20],
    [[[19.9, 80]], 0],
  ])('of %j is %i', (series, bound) => {
    expect(chartLowerBound(series)).toBe(bound);
  });
});
