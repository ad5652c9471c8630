import { screen } from '@testing-library/react';
import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { failure, ok } from '../core/result';
import { start, startMarks } from './start';

describe('start', () => {
  let root: HTMLElement;

  afterEach(() => {
    root.remove();
    performance.clearMarks();
  });

  // The marks the desktop benchmark reads, by name, in the order the page set them.
  function marksSet(): string[] {
    const names: string[] = Object.values(startMarks);
    return performance
      .getEntriesByType('mark')
      .filter((entry) => names.includes(entry.name))
      .sort((a, b) => a.startTime - b.startTime)
      .map((entry) => entry.name);
  }

  async function startWith(load: Parameters<typeof start>[1]): Promise<void> {
    root = document.body.appendChild(document.createElement('div'));
    await act(() => start(root, load));
  }

  it('draws the frame around the first page', async () => {
    // The tests' set-up has already loaded the real core.
    await startWith(() => Promise.resolve(ok(undefined)));
    expect(screen.getByRole('navigation', { name: 'Main' })).toBeDefined();
    expect(screen.getByRole('main').id).toBe('main');
    expect(marksSet()).toEqual([
      startMarks.script,
      startMarks.core,
      startMarks.fonts,
      startMarks.plan,
      startMarks.firstScreen,
    ]);
  });

  it('shows only the reason when the core cannot load', async () => {
    await startWith(() => Promise.resolve(failure('the core file is missing')));
    expect(root.textContent).toBe('Tovrika could not start: the core file is missing');
    expect(root.children).toHaveLength(0);
    expect(marksSet()).toEqual([startMarks.script]);
  });
});
