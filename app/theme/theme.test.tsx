import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it } from 'vitest';
import { setScorecard, setSettings, startFresh } from '../plan';
import type { Theme } from '../core/plan-types';
import { useScorecardColours } from './useScorecardColours';
import { useThemeAttribute } from './useThemeAttribute';

function Root() {
  useThemeAttribute();
  useScorecardColours();
  return null;
}

const root = document.documentElement;

function theme(): string | null {
  return root.getAttribute('data-theme');
}

function setTheme(value: Theme): void {
  act(() => {
    setSettings({ theme: value });
  });
}

// The observer answers after the change that woke it, as a browser's does.
async function settle(): Promise<void> {
  await act(async () => {
    await Promise.resolve();
  });
}

beforeEach(() => {
  startFresh();
  root.removeAttribute('data-theme');
  root.removeAttribute('style');
});

afterEach(() => {
  root.removeAttribute('data-theme');
  root.removeAttribute('style');
});

describe('the theme attribute', () => {
  it('keeps what a host set before start while the setting is "system"', () => {
    root.setAttribute('data-theme', 'dark');
    render(<Root />);
    expect(theme()).toBe('dark');
    setTheme('light');
    expect(theme()).toBe('light');
    setTheme('system');
    expect(theme()).toBe('dark');
  });

  it('follows a fixed setting and, under "system", is absent unless someone set it', () => {
    render(<Root />);
    expect(theme()).toBeNull();
    setTheme('dark');
    expect(theme()).toBe('dark');
    setTheme('system');
    expect(theme()).toBeNull();
  });

  it('takes a value someone else writes as the system value, and a fixed setting puts its own back', async () => {
    render(<Root />);
    setTheme('light');
    root.setAttribute('data-theme', 'dark');
    await settle();
    expect(theme()).toBe('light');
    setTheme('system');
    expect(theme()).toBe('dark');

    root.setAttribute('data-theme', 'light');
    await settle();
    expect(theme()).toBe('light');
    setTheme('dark');
    setTheme('system');
    expect(theme()).toBe('light');
  });
});

describe('scorecard colours', () => {
  const properties = ['--sc-healthy', '--sc-healthy-soft', '--sc-healthy-ink'];

  function values(): string[] {
    return properties.map((p) => root.style.getPropertyValue(p));
  }

  it('points a recoloured scorecard at its hue set and lets go when it is back to its own', () => {
    render(<Root />);
    expect(values()).toEqual(['', '', '']);

    act(() => {
      setScorecard('healthy', { hue: 'plum' });
    });
    expect(values()).toEqual(['var(--hue-plum)', 'var(--hue-plum-soft)', 'var(--hue-plum-ink)']);
    // The others keep the style sheet's own colours.
    expect(root.style.getPropertyValue('--sc-people')).toBe('');

    act(() => {
      setScorecard('healthy', { hue: 'sea' });
    });
    expect(values()).toEqual(['', '', '']);
  });

  it('leaves a renamed scorecard in its own colour', () => {
    render(<Root />);
    act(() => {
      setScorecard('money', { name: 'Cash' });
    });
    expect(root.style.getPropertyValue('--sc-money')).toBe('');
  });
});
