import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../core';
import {
  addGoalFromDraft,
  dismissToast,
  getState,
  navigate,
  openCheckIn,
  setProfile,
  type PageName,
} from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { installStorageDouble } from '../storage/testing';
import { App } from './App';
import { pages, type PageComponent } from './registry';

// Every test starts on the example plan of 2025-03-04 (Jordan's twelve goals), away from
// Home, whose own screen has tests of its own.
async function show(hash = '#plans'): Promise<() => void> {
  installStorageDouble();
  history.replaceState(null, '', hash);
  startUp({ today: '2025-03-04' });
  let shown: ReturnType<typeof render> | null = null;
  await act(async () => {
    shown = render(<App />);
    await Promise.resolve();
  });
  return () => {
    shown?.unmount();
  };
}

beforeEach(() => {
  for (const { id } of getState().toasts) dismissToast(id);
});

afterEach(() => {
  resetStorageLayer();
  call('dates.setTodayOverride', { date: null });
  vi.restoreAllMocks();
});

const pageHeading = () => within(screen.getByRole('main')).getAllByRole('heading', { level: 1 })[0];
const route = () => getState().route;

// Types an address as a person would, with the browser's own event.
async function goTo(hash: string): Promise<void> {
  await act(async () => {
    location.hash = hash;
    await new Promise((resolve) => setTimeout(resolve, 0));
  });
}

describe('following the address', () => {
  it.each([
    ['#goal', 'Tovrika', { name: 'goal' }],
    ['#scorecard.work', 'Tovrika', { name: 'scorecard', id: 'work' }],
    ['#trends', 'Reports', { name: 'trends' }],
  ])('%s shows the page headed %j', async (hash, heading, expected) => {
    await show('#map');
    await goTo(hash);
    expect(route()).toEqual(expected);
    expect(pageHeading()?.textContent).toBe(heading);
  });

  it('leaves the page where it is for an address that names no page', async () => {
    await show('#map');
    await goTo('#nowhere');
    expect(route()).toEqual({ name: 'map' });
    expect(pageHeading()?.textContent).toBe('How it connects');
  });

  it('shows a removed goal as not in the plan, titled Goal', async () => {
    await show('#plans');
    await goTo('#goal.sg-removed');
    expect(screen.getByText('This goal is not in your plan')).toBeDefined();
    expect(document.title).toBe('Goal · Tovrika');
    fireEvent.click(screen.getByRole('button', { name: 'Go to Tovrika' }));
    expect(route()).toEqual({ name: 'plans' });
  });

  it('going back from a goal page to its scorecard closes the open check-in', async () => {
    await show('#plans');
    act(() => {
      navigate('scorecard', 'healthy');
      navigate('goal', 'sg-exercise');
      openCheckIn();
    });
    expect(screen.getByRole('dialog', { name: 'Check in' })).toBeDefined();
    await act(async () => {
      history.back();
      await waitFor(() => {
        expect(route()).toEqual({ name: 'scorecard', id: 'healthy' });
      });
    });
    expect(getState().checkInFor).toBeNull();
    expect(screen.queryByRole('dialog', { name: 'Check in' })).toBeNull();
  });

  it('keeps the window title on the page and gives it back when the frame goes', async () => {
    const unmount = await show('#community');
    expect(document.title).toBe('Fellowmere · Tovrika');
    act(() => {
      navigate('goal', 'sg-sleep');
    });
    expect(document.title).toBe('Sleep seven hours · Tovrika');
    unmount();
    expect(document.title).toBe('Tovrika');
  });
});

describe('the page announcer', () => {
  it('says nothing for the first page and the title of each page after it', async () => {
    await show('#map');
    const announcer = document.querySelector('.page-announcer');
    expect(announcer?.textContent).toBe('');
    act(() => {
      navigate('scorecard', 'people');
    });
    expect(announcer?.textContent).toBe('Me and People');
    act(() => {
      navigate('goal', 'gone');
    });
    expect(announcer?.textContent).toBe('Goal');
  });
});

describe('the double-click guard', () => {
  it.each([
    ['drops the second click of a double click that just changed the page', 2, 100, null],
    ['drops it up to 450 ms after the change', 2, 450, null],
    ['lets a double click through once the page has settled', 2, 451, 'all'],
    ['never drops a single click', 1, 100, 'all'],
  ])('%s', async (_, detail, after, checkInFor) => {
    await show('#plans');
    let now = 1_000_000;
    vi.spyOn(Date, 'now').mockImplementation(() => now);
    const rail = screen.getByRole('navigation', { name: 'Main' });
    fireEvent.click(within(rail).getByRole('button', { name: 'Reports' }), { detail: 1 });
    expect(route()).toEqual({ name: 'trends' });
    now += after;
    // The rail's check-in button stands in for whatever sits under the pointer.
    fireEvent.click(within(rail).getByRole('button', { name: 'Check in' }), { detail });
    expect(getState().checkInFor).toBe(checkInFor);
  });
});

describe('a page that fails to draw', () => {
  it('is replaced by the panel while the rail keeps working, and the next page is drawn again', async () => {
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
    const registry = pages as Record<PageName, PageComponent>;
    const original = registry.map;
    registry.map = () => {
      throw new Error('drawn from a plan it did not expect');
    };
    try {
      await show('#plans');
      act(() => {
        navigate('map');
      });
      const panel = screen.getByRole('alert');
      expect(within(panel).getByRole('heading').textContent).toBe('This screen could not be shown');
      expect(within(panel).getByRole('button', { name: 'Start over' })).toBeDefined();
      const rail = screen.getByRole('navigation', { name: 'Main' });
      expect(within(rail).getByRole('button', { name: 'How it connects' })).toBeDefined();
      fireEvent.click(within(rail).getByRole('button', { name: 'Me Notes' }));
      expect(screen.queryByRole('alert')).toBeNull();
      expect(pageHeading()?.textContent).toBe('Me Notes');
      // Back on the failing page, the panel's last way out clears the plan and starts again.
      act(() => {
        navigate('map');
      });
      fireEvent.click(screen.getByRole('button', { name: 'Start over' }));
      expect(getState().data.isSample).toBe(true);
      fireEvent.click(screen.getByRole('button', { name: 'Yes, clear my plan' }));
      expect(getState().data.isSample).toBe(false);
      expect(getState().data.goals).toEqual([]);
      expect(route()).toEqual({ name: 'start' });
      expect(screen.queryByRole('alert')).toBeNull();
      // A cleared plan starts its first run.
      expect(pageHeading()?.textContent).toBe('For My Eyes Only');
    } finally {
      registry.map = original;
    }
  });
});

describe('the rail', () => {
  it('marks the current entry, also for the pages it stands for', async () => {
    await show('#review');
    const rail = screen.getByRole('navigation', { name: 'Main' });
    const current = () =>
      within(rail)
        .getAllByRole('button')
        .filter((b) => b.getAttribute('aria-current') === 'page')
        .map((b) => b.textContent);
    expect(current()).toEqual(['Reports']);
    act(() => {
      navigate('goal', 'sg-read');
    });
    expect(current()).toEqual(['Tovrika']);
    act(() => {
      navigate('download');
    });
    expect(current()).toEqual(['Settings']);
    expect(within(rail).getByText('Jordan')).toBeDefined();
    expect(within(rail).getByText('240 points')).toBeDefined();
  });
});

describe('the person at the foot of the rail', () => {
  it.each([
    ['  émile ', 'É', 'émile'],
    ['', 'M', 'My plan'],
    ['   ', 'M', 'My plan'],
  ])('for the name %j shows %j and %j', async (name, letter, shown) => {
    await show('#plans');
    act(() => {
      setProfile({ name });
    });
    const rail = screen.getByRole('navigation', { name: 'Main' });
    expect(rail.querySelector('.person-badge')?.textContent).toBe(letter);
    expect(within(rail).getByText(shown)).toBeDefined();
  });
});

const library = () => {
  const answer = call('goals.library', {});
  if (!answer.ok) throw new Error(answer.error);
  return answer.value;
};

function cardOf(name: string): HTMLElement {
  const card = screen.getByRole('heading', { name }).closest('li');
  if (card === null) throw new Error(`No card for ${name}`);
  return card;
}

describe('the goal library page', () => {
  it('marks the goals already in the plan', async () => {
    await show('#community');
    // Jordan's "Get regular exercise" came from the library.
    expect(within(cardOf('Get regular exercise')).getByText('In my plan')).toBeDefined();
    expect(within(cardOf('Get regular exercise')).queryByRole('button')).toBeNull();
  });

  it.each([
    ['with room among the active goals', 0, 'Added to Healthy Me', 'active'],
    [
      'to Later when six are active',
      3,
      'Added to Healthy Me, under Later (the six active goals are full)',
      'later',
    ],
  ])('adds a goal %s', async (_, extra, toast, state) => {
    await show('#community');
    const linked = new Set(getState().data.goals.map((g) => g.libraryId));
    const free = library().filter((g) => g.scorecardId === 'healthy' && !linked.has(g.id));
    // Jordan has three active Healthy Me goals.
    act(() => {
      for (const goal of free.slice(0, extra)) {
        const draft = call('goals.libraryDraft', { id: goal.id });
        if (draft.ok) addGoalFromDraft(draft.value);
      }
    });
    const offered = free[extra];
    if (offered === undefined) throw new Error('The library ran out of Healthy Me goals');
    const card = cardOf(offered.name);
    fireEvent.click(within(card).getByRole('button', { name: `Add to my plan: ${offered.name}` }));
    const added = getState().data.goals.find((g) => g.libraryId === offered.id);
    expect(added?.state).toBe(state);
    expect(added?.name).toBe(offered.name);
    expect(getState().toasts.map((t) => [t.text, t.tone])).toEqual([[toast, 'good']]);
    // The button is gone; its card's new state holds the focus instead of the page's body.
    const inPlan = within(cardOf(offered.name)).getByText('In my plan');
    expect(document.activeElement).toBe(inPlan);
  });

  it('names on each add button the goal it adds, under the same visible words', async () => {
    await show('#community');
    const linked = new Set(getState().data.goals.map((g) => g.libraryId));
    const offered = library().filter((g) => !linked.has(g.id));
    expect(screen.getAllByRole('button', { name: /^Add to my plan/ })).toHaveLength(offered.length);
    for (const goal of offered) {
      const button = within(cardOf(goal.name)).getByRole('button', {
        name: `Add to my plan: ${goal.name}`,
      });
      expect(button.textContent).toBe('Add to my plan');
    }
  });

  it('shows one scorecard without group headings when a filter is chosen', async () => {
    await show('#community');
    const chips = screen.getByRole('group', { name: 'Show goals for' });
    expect(within(chips).getByRole('button', { name: 'All' }).getAttribute('aria-pressed')).toBe(
      'true',
    );
    fireEvent.click(within(chips).getByRole('button', { name: 'Me and People' }));
    expect(within(chips).getByRole('button', { name: 'All' }).getAttribute('aria-pressed')).toBe(
      'false',
    );
    const cards = screen
      .getAllByRole('listitem')
      .filter((li) => li.classList.contains('offer-card'));
    expect(cards).toHaveLength(14);
    expect(cards.every((card) => card.dataset.scorecard === 'people')).toBe(true);
    expect(screen.queryByRole('heading', { name: 'Healthy Me' })).toBeNull();
  });
});
