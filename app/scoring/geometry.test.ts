import { describe, expect, it } from 'vitest';
import { evenX, nearestIndex, pickAfterKey } from './geometry';

describe('spacing and picking', () => {
  it.each([
    [0, 5, 40],
    [4, 5, 140],
    [0, 1, 90],
  ])('index %s of %s sits at %s', (index, count, x) => {
    expect(evenX(index, count, 40, 100)).toBe(x);
  });

  it.each([
    [40, 0],
    [64, 1],
    [66, 1],
    [-500, 0],
    [500, 4],
  ])('a pointer at %s picks index %s of five', (x, index) => {
    expect(nearestIndex(x, 5, 40, 100)).toBe(index);
  });

  it.each([
    [null, 'ArrowLeft', 11],
    [null, 'ArrowRight', 11],
    [5, 'ArrowLeft', 4],
    [0, 'ArrowDown', 0],
    [11, 'ArrowUp', 11],
    [5, 'Home', 0],
    [5, 'End', 11],
    [5, 'Escape', null],
    [5, 'Enter', undefined],
  ])('from %s, %s picks %s', (pick, key, next) => {
    expect(pickAfterKey(pick, key, 12)).toBe(next);
  });

  it('leaves an empty chart alone', () => {
    expect(pickAfterKey(null, 'End', 0)).toBeUndefined();
  });
});
