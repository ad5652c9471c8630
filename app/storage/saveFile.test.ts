import { afterEach, describe, expect, it, vi } from 'vitest';
import { releaseAfterMs, saveFile } from './saveFile';

afterEach(() => {
  delete window.__TOVRIKA_BRIDGE__;
  vi.restoreAllMocks();
  vi.useRealTimers();
});

describe('saving a file in the desktop program', () => {
  it.each([
    ['a resolved call', () => Promise.resolve('/home/sam/Downloads/a.json'), 'saved'],
    ['a refused call', () => Promise.reject(new Error('disk full')), 'unavailable'],
  ])('answers %s with %s', async (_, answer, outcome) => {
    const invoke = vi.fn(answer);
    window.__TOVRIKA_BRIDGE__ = { invoke };
    expect(await saveFile('a.json', new Blob(['{"a":1}']))).toBe(outcome);
    expect(invoke).toHaveBeenCalledWith('save_to_downloads', {
      filename: 'a.json',
      contents: '{"a":1}',
    });
  });

  it('is unavailable when the bridge offers no invoke', async () => {
    window.__TOVRIKA_BRIDGE__ = {};
    expect(await saveFile('a.json', 'x')).toBe('unavailable');
  });
});

describe('saving a file in a browser', () => {
  it('downloads the text under the name and releases the address after a while', async () => {
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
    const blobs: Blob[] = [];
    URL.createObjectURL = vi.fn((blob: Blob) => {
      blobs.push(blob);
      return 'blob:file';
    });
    const revoke = vi.fn();
    URL.revokeObjectURL = revoke;
    const clicked: { name: string; href: string; inPage: boolean }[] = [];
    vi.spyOn(HTMLAnchorElement.prototype, 'click').mockImplementation(function (
      this: HTMLAnchorElement,
    ) {
      clicked.push({ name: this.download, href: this.href, inPage: this.isConnected });
    });

    expect(await saveFile('tovrika-plan.json', 'text', 'application/json')).toBe('saved');
    expect(clicked).toEqual([{ name: 'tovrika-plan.json', href: 'blob:file', inPage: true }]);
    expect(document.querySelector('a')).toBeNull();
    expect(await blobs[0]?.text()).toBe('text');
    expect(blobs[0]?.type).toBe('application/json');
    vi.advanceTimersByTime(releaseAfterMs - 1);
    expect(revoke).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(revoke).toHaveBeenCalledWith('blob:file');
  });

  it('is unavailable when the browser cannot make the file', async () => {
    URL.createObjectURL = () => {
      throw new Error('no');
    };
    expect(await saveFile('a.json', 'x')).toBe('unavailable');
  });
});
