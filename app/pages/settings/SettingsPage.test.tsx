import { act, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { checkIn, getState, selectScorecard, type ScorecardId } from '../../plan';
import { addGoal, emptyPlan, measuresOf, setToday, setWindowWidth, unwrap } from '../home/testing';
import { planStore } from '../../plan/store';
import { SettingsPage } from './SettingsPage';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  setToday('2025-03-05');
  setWindowWidth(1280);
  emptyPlan();
  planStore().setState({ toasts: [] });
});

afterEach(() => {
  vi.restoreAllMocks();
  setToday(null);
});

function show(): void {
  render(<SettingsPage />);
}

const toastTexts = () => getState().toasts.map((t) => t.text);

function editor(name: string): HTMLElement {
  return screen.getByRole('article', { name: new RegExp(`^${name}`) });
}

const setupOf = (id: ScorecardId) => getState().data.scorecards?.[id];

function type(field: HTMLElement, text: string): void {
  act(() => {
    fireEvent.change(field, { target: { value: text } });
  });
}

function click(element: HTMLElement): void {
  act(() => {
    fireEvent.click(element);
  });
}

describe('renaming a scorecard', () => {
  it('keeps the name as typed, stores it and marks the scorecard as yours', () => {
    show();
    const name = within(editor('Money and Me')).getByRole('textbox', { name: 'Name' });
    type(name, 'God and Me ');
    expect((name as HTMLInputElement).value).toBe('God and Me ');
    expect(selectScorecard('money')?.name).toBe('God and Me');
    const card = editor('God and Me');
    expect(within(card).getByText('Yours')).toBeDefined();
    expect(within(card).getByRole('heading', { level: 3 }).textContent).toBe('God and MeYours');
  });

  it('brings the built-in name back when the field is left blank, and the setup goes', () => {
    show();
    const name = within(editor('Money and Me')).getByRole('textbox', { name: 'Name' });
    type(name, 'God and Me');
    type(name, '');
    act(() => {
      fireEvent.blur(name);
    });
    expect((name as HTMLInputElement).value).toBe('Money and Me');
    expect(setupOf('money')).toBeUndefined();
    expect(within(editor('Money and Me')).queryByText('Yours')).toBeNull();
  });

  it('goes back to every built-in field at once', () => {
    show();
    const card = editor('Healthy Me');
    type(within(card).getByRole('textbox', { name: 'Name' }), 'Strong Me');
    type(within(card).getByRole('textbox', { name: 'The question it answers' }), 'Am I strong?');
    click(within(editor('Strong Me')).getByRole('radio', { name: 'Plum' }));
    click(within(editor('Strong Me')).getByRole('button', { name: 'Back to Healthy Me' }));
    expect(setupOf('healthy')).toBeUndefined();
    const back = editor('Healthy Me');
    expect(within(back).getByRole('textbox', { name: 'Name' })).toHaveProperty(
      'value',
      'Healthy Me',
    );
    expect(within(back).getByRole('radio', { name: 'Sea' })).toHaveProperty('checked', true);
  });
});

describe('recolouring a scorecard', () => {
  it('stores the chosen colour, and choosing the built-in one again removes the setup', () => {
    show();
    click(within(editor('A Better Me')).getByRole('radio', { name: 'Orchid' }));
    expect(selectScorecard('better')?.hue).toBe('orchid');
    expect(within(editor('A Better Me')).getByText('Yours')).toBeDefined();
    click(within(editor('A Better Me')).getByRole('radio', { name: 'Iris' }));
    expect(setupOf('better')).toBeUndefined();
  });
});

describe('the areas of a scorecard', () => {
  function addArea(card: string, text: string): void {
    const box = within(editor(card));
    type(box.getByRole('textbox', { name: 'New area' }), text);
    click(box.getByRole('button', { name: 'Add' }));
  }

  it.each<[string, string[], string[], string]>([
    [
      'family',
      [],
      ['Family', 'Friends', 'Community'],
      'family is already an area of Me and People',
    ],
    [
      'Pets',
      ['Neighbours', 'Work'],
      ['Family', 'Friends', 'Community', 'Neighbours', 'Work'],
      'A scorecard keeps at most 5 areas',
    ],
  ])('adding %s is refused with its toast', (text, before, areas, message) => {
    show();
    for (const area of before) addArea('Me and People', area);
    addArea('Me and People', text);
    expect(selectScorecard('people')?.areas).toEqual(areas);
    expect(toastTexts()).toEqual([message]);
  });

  it('adds a trimmed area, clears the field and keeps the Add button off while blank', () => {
    show();
    addArea('Me and People', '  Neighbours  ');
    expect(selectScorecard('people')?.areas).toEqual([
      'Family',
      'Friends',
      'Community',
      'Neighbours',
    ]);
    const box = within(editor('Me and People'));
    expect(box.getByRole('textbox', { name: 'New area' })).toHaveProperty('value', '');
    expect(box.getByRole('button', { name: 'Add' })).toHaveProperty('disabled', true);
    type(box.getByRole('textbox', { name: 'New area' }), '   ');
    expect(box.getByRole('button', { name: 'Add' })).toHaveProperty('disabled', true);
  });

  it('removes areas but never the last one', () => {
    show();
    const box = () => within(editor('Healthy Me'));
    click(box().getByRole('button', { name: 'Remove the area My Body' }));
    click(box().getByRole('button', { name: 'Remove the area My Mind' }));
    expect(selectScorecard('healthy')?.areas).toEqual(['Feed Me']);
    click(box().getByRole('button', { name: 'Remove the area Feed Me' }));
    expect(selectScorecard('healthy')?.areas).toEqual(['Feed Me']);
    expect(toastTexts()).toEqual(['A scorecard keeps at least one area']);
  });
});

describe('the words switch', () => {
  it('turns business terms on and off, and the preview says which', () => {
    show();
    const words = screen.getByRole('region', { name: 'Words' });
    const button = within(words).getByRole('button', { name: 'Show business terms' });
    expect(button.getAttribute('aria-pressed')).toBe('false');
    expect(within(words).getByText('Now showing everyday words:')).toBeDefined();
    click(button);
    expect(getState().data.settings.businessTerms).toBe(true);
    expect(button.getAttribute('aria-pressed')).toBe('true');
    expect(words.querySelector('.settings-switch')?.textContent).toContain('On');
    expect(within(words).getByText('Now showing both:')).toBeDefined();
    const chips = words.querySelectorAll('.settings-preview .chip');
    expect(Array.from(chips).map((chip) => chip.textContent)).toContain('Goal (Objective)');
    click(button);
    expect(getState().data.settings.businessTerms).toBe(false);
  });

  it('folds the dictionary away on the phone until asked', () => {
    setWindowWidth(390);
    show();
    const words = screen.getByRole('region', { name: 'Words' });
    expect(within(words).queryByRole('table')).toBeNull();
    const more = within(words).getByRole('button', { name: /^See all \d+ words$/ });
    click(more);
    expect(within(words).getByRole('table')).toBeDefined();
    expect(more.textContent).toBe('Hide the words');
  });
});

describe('the sections', () => {
  const headings = () =>
    screen.getAllByRole('heading', { level: 2 }).map((heading) => heading.textContent);

  it.each<[number, string[]]>([
    [
      1280,
      [
        'Words',
        'My scorecards',
        'Appearance',
        'My data',
        'Where my plan is kept',
        'Apps and devices',
        'Points',
        'About',
      ],
    ],
    [
      390,
      [
        'Where my plan is kept',
        'My scorecards',
        'Appearance',
        'My data',
        'Apps and devices',
        'Points',
        'Words',
        'About',
      ],
    ],
  ])('at %ipx come in their order', (width, order) => {
    setWindowWidth(width);
    show();
    expect(headings()).toEqual(order);
  });

  it('stores the theme at once', () => {
    show();
    click(screen.getByRole('button', { name: 'Dark' }));
    expect(getState().data.settings.theme).toBe('dark');
    expect(screen.getByRole('button', { name: 'Dark' }).getAttribute('aria-pressed')).toBe('true');
  });

  it('says the plan is kept in this browser when no desktop program is around', () => {
    show();
    const kept = screen.getByRole('region', { name: 'Where my plan is kept' });
    expect(
      within(kept).getByText('Your plan is kept in this browser, on this device.'),
    ).toBeDefined();
  });

  it('starts with no points and the version of the core', () => {
    show();
    const points = screen.getByRole('region', { name: 'Points' });
    expect(points.textContent).toContain('0 points so far');
    expect(within(points).getByText('No points yet. Your first check-in earns one.')).toBeDefined();
    const about = screen.getByRole('region', { name: 'About' });
    expect(within(about).getByText(/^Version \d+\.\d+\.\d+$/)).toBeDefined();
  });
});

describe('my data', () => {
  afterEach(() => {
    delete window.__TOVRIKA_BRIDGE__;
  });

  // A desktop program whose save command answers as the test says.
  function hostSaving(answer: () => Promise<unknown>) {
    const invoke = vi.fn(answer);
    window.__TOVRIKA_BRIDGE__ = { invoke };
    return invoke;
  }

  const data = () => screen.getByRole('region', { name: 'My data' });

  it.each<[string, string, string]>([
    ['Export everything (JSON)', 'tovrika-plan.json', '"schema"'],
    ['Export check-ins (CSV)', 'tovrika-check-ins.csv', 'Date,Scorecard,Goal'],
    ['Export goals (CSV)', 'tovrika-goals.csv', 'Scorecard,Also in,Area'],
  ])('%s hands %s to the desktop program and says where it went', async (button, name, text) => {
    const invoke = hostSaving(() => Promise.resolve('saved'));
    show();
    click(within(data()).getByRole('button', { name: button }));
    await waitFor(() => {
      expect(data().textContent).toContain(`Saved ${name}. It is in your Downloads folder.`);
    });
    const [command, args] = invoke.mock.calls[0] as unknown as [string, Record<string, string>];
    expect(command).toBe('save_to_downloads');
    expect(args.filename).toBe(name);
    expect(args.contents).toContain(text);
  });

  it('keeps every export button off while a save is under way', async () => {
    let finish: (value: unknown) => void = () => undefined;
    hostSaving(
      () =>
        new Promise((resolve) => {
          finish = resolve;
        }),
    );
    show();
    const buttons = () => within(data()).getAllByRole('button');
    click(within(data()).getByRole('button', { name: 'Export goals (CSV)' }));
    await waitFor(() => {
      expect(buttons().map((b) => (b as HTMLButtonElement).disabled)).toEqual([true, true, true]);
    });
    act(() => {
      finish('saved');
    });
    await waitFor(() => {
      expect(buttons().map((b) => (b as HTMLButtonElement).disabled)).toEqual([
        false,
        false,
        false,
      ]);
    });
  });

  it('offers the text to copy when the file cannot be saved, and selects it when copying fails', async () => {
    hostSaving(() => Promise.reject(new Error('That name cannot be used')));
    Object.defineProperty(navigator, 'clipboard', {
      configurable: true,
      value: { writeText: () => Promise.reject(new Error('No clipboard')) },
    });
    show();
    click(within(data()).getByRole('button', { name: 'Export check-ins (CSV)' }));
    const area = await within(data()).findByRole('textbox', {
      name: 'The text of tovrika-check-ins.csv',
    });
    expect(data().textContent).toContain(
      'This page cannot save a file here. Copy the text below and paste it into a file named tovrika-check-ins.csv.',
    );
    expect((area as HTMLTextAreaElement).value).toContain('Date,Scorecard,Goal');
    click(within(data()).getByRole('button', { name: 'Copy the text' }));
    await waitFor(() => {
      expect(toastTexts()).toEqual(['Text selected. Copy it with your keyboard.']);
    });
    expect(document.activeElement).toBe(area);
  });
});

describe('points', () => {
  it.each<[number, string]>([
    [1280, 'Latest 10'],
    [390, 'Latest 5'],
  ])('at %ipx a plan with 12 check-ins lists the newest under %s', (width, label) => {
    // Starting the plan earns 20 and each check-in 1; the start is the oldest entry.
    const goal = addGoal('healthy', 'Walk more');
    const measure = measuresOf(goal.id)[0] ?? '';
    for (let day = 1; day <= 12; day++) {
      unwrap(checkIn(measure, day, `2025-02-${String(10 + day)}`));
    }
    setWindowWidth(width);
    show();
    const points = screen.getByRole('region', { name: 'Points' });
    expect(points.textContent).toContain('32 points so far');
    const list = within(points).getByRole('list', { name: label });
    const rows = within(list).getAllByRole('listitem');
    expect(rows.length).toBe(Number(label.slice('Latest '.length)));
    expect(rows.every((row) => row.textContent.endsWith('+1'))).toBe(true);
  });
});
