import { describe, expect, it } from 'vitest';
import { clampedDay } from './dayField';

describe('the date field of the check-in dialog', () => {
  // The field allows the earliest start of the listed goals through today.
  it.each([
    ['a day inside the range', '2025-03-02', '2025-03-02'],
    ['the first day', '2025-02-24', '2025-02-24'],
    ['a day after today becomes today', '2025-04-01', '2025-03-05'],
    ['a day before the range becomes its first day', '2024-12-31', '2025-02-24'],
    ['a date still being typed', '2025-03-0', null],
    ['a date without its hyphens', '20250302', null],
    ['nothing', '', null],
  ])('%s', (_, typed, day) => {
    expect(clampedDay(typed, '2025-02-24', '2025-03-05')).toBe(day);
  });
});
