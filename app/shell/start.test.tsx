import { screen } from '@testing-library/react';
import { act } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { failure, ok } from '../core/result';
import { start } from './start';

describe('start', () => {
  let root: HTMLElement;

  afterEach(() => {
    root.remove();
  });

  async function startWith(load: Parameters<typeof start>[1]): Promise<void> {
    root = document.body.appendChild(document.createElement('div'));
    await act(() => start(root, load));
  }

  it('draws the frame around the first page', async () => {
    // The tests' set-up has already loaded the real core.
    await startWith(() => Promise.resolve(ok(undefined)));
    expect(screen.getByRole('navigation', { name: 'Main' })).toBeDefined();
    expect(screen.getByRole('main').id).toBe('main');
  });

  it('shows only the reason when the core cannot load', async () => {
    await startWith(() => Promise.resolve(failure('the core file is missing')));
    expect(root.textContent).toBe('Tovrika could not start: the core file is missing');
    expect(root.children).toHaveLength(0);
  });
});
