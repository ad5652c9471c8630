import { describe, expect, it } from 'vitest';
import { initialOf } from './initial';

describe("the profile badge's letter", () => {
  it.each([
    ['  jordan ', 'J'],
    ['J', 'J'],
    ['4 seasons', '4'],
    // Only a plain ASCII pair is taken without the segmenter.
    ['a\u0308nne', 'A\u0308'],
    ['ñu', 'Ñ'],
    ['', 'M'],
    ['   ', 'M'],
    // An e followed by a combining accent is one letter to a reader.
    ['e\u0301mile', 'E\u0301'],
    ['\u{1F469}\u200D\u{1F4BB} Kim', '\u{1F469}\u200D\u{1F4BB}'],
  ])('of %j is %j', (name, letter) => {
    expect(initialOf(name)).toBe(letter);
  });
});
