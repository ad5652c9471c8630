import { beforeEach, describe, expect, it, vi } from 'vitest';
import { closeCheckIn, closeMeDoForm, navigate, openCheckIn, openMeDoForm } from './screen';
import { getState } from './store';

describe('dialogs', () => {
  it('opens the check-in for one measure or for all, and closes it', () => {
    openCheckIn();
    expect(getState().checkInFor).toBe('all');
    openCheckIn('m1');
    expect(getState().checkInFor).toBe('m1');
    closeCheckIn();
    expect(getState().checkInFor).toBeNull();
  });

  it('opens the Me Do form with the request, or an empty one, and closes it', () => {
    openMeDoForm();
    expect(getState().meDoForm).toEqual({});
    openMeDoForm({ id: 'd1', prefill: { item: 'Call Mom' } });
    expect(getState().meDoForm).toEqual({ id: 'd1', prefill: { item: 'Call Mom' } });
    closeMeDoForm();
    expect(getState().meDoForm).toBeNull();
  });
});

describe('navigate', () => {
  const scrolled = vi.fn<(where: string) => void>();
  beforeEach(() => {
    scrolled.mockClear();
    vi.spyOn(window, 'scrollTo').mockImplementation(() => {
      scrolled('window');
    });
    const main = document.createElement('div');
    main.id = 'main';
    main.scrollTo = () => {
      scrolled('main');
    };
    document.body.replaceChildren(main);
    history.replaceState(null, '', '#home');
  });

  it('shows the page, closes both dialogs, adds one history entry and scrolls up', () => {
    openCheckIn('m1');
    openMeDoForm({ id: 'd1' });
    const entries = history.length;
    navigate('goal', 'g1');
    expect(getState()).toMatchObject({
      route: { name: 'goal', id: 'g1' },
      checkInFor: null,
      meDoForm: null,
    });
    expect(history.length).toBe(entries + 1);
    expect(location.hash).toBe('#goal.g1');
    expect(scrolled.mock.calls).toEqual([['window'], ['main']]);
  });

  it.each([
    [
      'by name',
      () => {
        navigate('home');
      },
    ],
    [
      'by route',
      () => {
        navigate({ name: 'home' });
      },
    ],
    [
      'with an empty id',
      () => {
        navigate('home', '');
      },
    ],
  ])('adds no history entry for the address already shown (%s)', (_how, go) => {
    openCheckIn();
    const entries = history.length;
    go();
    expect(history.length).toBe(entries);
    expect(getState().route).toEqual({ name: 'home' });
    expect(getState().checkInFor).toBeNull();
  });

  it('matches an id the browser shows percent-encoded', () => {
    navigate('grovika', 'my group');
    const entries = history.length;
    navigate('grovika', 'my group');
    expect(history.length).toBe(entries);
  });

  it('still shows the page when history and scrolling refuse', () => {
    vi.spyOn(history, 'pushState').mockImplementation(() => {
      throw new DOMException('Refused', 'SecurityError');
    });
    vi.spyOn(window, 'scrollTo').mockImplementation(() => {
      throw new Error('No scrolling here');
    });
    expect(() => {
      navigate('settings');
    }).not.toThrow();
    expect(getState().route).toEqual({ name: 'settings' });
  });
});
