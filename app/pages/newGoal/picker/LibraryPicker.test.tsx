import { act, fireEvent, render, screen, within } from '@testing-library/react';
import axe from 'axe-core';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setScorecard, startFresh, type ScorecardId } from '../../../plan';
import { LibraryPicker } from './LibraryPicker';

beforeEach(() => {
  act(() => {
    startFresh();
  });
});

function open(scorecardId: ScorecardId = 'healthy') {
  const onPick = vi.fn<(libraryId: string) => void>();
  const onClose = vi.fn<() => void>();
  render(<LibraryPicker scorecardId={scorecardId} onPick={onPick} onClose={onClose} />);
  return { onPick, onClose, dialog: screen.getByRole('dialog', { name: 'Pick from the library' }) };
}

function group(name: string): HTMLElement {
  return screen.getByRole('group', { name });
}

// Each chip of a group as "name" or "name (pressed)".
function chipsOf(name: string): string[] {
  return within(group(name))
    .getAllByRole('button')
    .map(
      (chip) =>
        `${chip.textContent}${chip.getAttribute('aria-pressed') === 'true' ? ' (pressed)' : ''}`,
    );
}

// The names of the goals listed, each the bold part of its button.
function shownGoals(): string[] {
  const list = screen.queryByRole('list');
  if (list === null) return [];
  return within(list)
    .getAllByRole('button')
    .map((button) => button.querySelector('strong')?.textContent ?? '');
}

function search(text: string): void {
  fireEvent.change(screen.getByRole('searchbox', { name: 'Search the library' }), {
    target: { value: text },
  });
}

function press(name: string): void {
  fireEvent.click(screen.getByRole('button', { name }));
}

describe('the library picker', () => {
  it.each<[ScorecardId, string, string[], string]>([
    ['healthy', 'Healthy Me', ['My Body', 'My Mind', 'Feed Me'], 'Get regular exercise'],
    ['money', 'Money and Me', ['Earn', 'Spend', 'Save'], 'Prepare for a pay talk'],
  ])('opens on %s with all of its goals', (id, name, areas, first) => {
    const { dialog } = open(id);
    expect(
      within(dialog).getByText(
        '56 ready-made goals. Pick one as a starting point, then change any word or number.',
      ),
    ).toBeTruthy();
    const scorecards = ['Healthy Me', 'Me and People', 'Money and Me', 'A Better Me'];
    expect(chipsOf('Scorecard')).toEqual(
      scorecards.map((s) => (s === name ? `${s} (pressed)` : s)),
    );
    expect(chipsOf('Area')).toEqual(['All areas (pressed)', ...areas]);
    const goals = shownGoals();
    expect(goals).toHaveLength(14);
    expect(goals[0]).toBe(first);
    expect(
      screen
        .getByRole<HTMLInputElement>('searchbox', { name: 'Search the library' })
        .getAttribute('placeholder'),
    ).toBe('Search, like sleep or saving');
  });

  it.each<[string, string[]]>([
    ['sleep', ['Keep a steady bedtime', 'Less evening screen time']],
    ['  SLEEP   Steady ', ['Keep a steady bedtime']],
    ['drinking water', ['Drink more water', 'Fewer sugary drinks']],
    ['sleep zzz', []],
  ])('searching for %j lists the matches in library order', (text, names) => {
    open();
    search(text);
    expect(shownGoals()).toEqual(names);
  });

  it('shows each goal with its want, its first target and its area, and picks it when pressed', () => {
    const { onPick, onClose } = open();
    search('sleep');
    // Named by everything it shows, in the order it shows it, word apart from word.
    expect(
      screen.getByRole('button', {
        name: 'Keep a steady bedtime Be in bed with the lights out by 10:30, five nights a week. 5 nights per week My Mind',
      }),
    ).toBeTruthy();
    const screens = screen.getByRole('button', { name: /^Less evening screen time / });
    expect(within(screens).getByText('No more than 60 minutes per day')).toBeTruthy();
    fireEvent.click(screens);
    expect(onPick.mock.calls).toEqual([['h-evening-screens']]);
    expect(onClose).not.toHaveBeenCalled();
  });

  it('narrows to an area, and choosing another scorecard clears the area', () => {
    open();
    press('Feed Me');
    expect(chipsOf('Area')).toEqual(['All areas', 'My Body', 'My Mind', 'Feed Me (pressed)']);
    expect(shownGoals()).toEqual([
      'Cook at home more',
      'Drink more water',
      'Eat more vegetables',
      'Fewer sugary drinks',
    ]);
    search('water');
    expect(shownGoals()).toEqual(['Drink more water', 'Fewer sugary drinks']);

    press('A Better Me');
    expect(chipsOf('Area')).toEqual(['All areas (pressed)', 'Learn', 'Work', 'Purpose']);
    // The search stays: A Better Me has no water goal.
    expect(shownGoals()).toEqual([]);
    search('');
    expect(shownGoals()).toHaveLength(14);

    press('Learn');
    press('All areas');
    expect(shownGoals()).toHaveLength(14);
  });

  it('with nothing anywhere, suggests a shorter word or a sentence', () => {
    open();
    search('zzz');
    const status = screen.getByRole('status');
    expect(within(status).getByRole('heading', { name: 'No match in Healthy Me' })).toBeTruthy();
    expect(
      within(status).getByText(
        'Try a shorter word, or close this and say your goal in a sentence instead.',
      ),
    ).toBeTruthy();
    expect(within(status).queryByRole('button')).toBeNull();
    search('sleep');
    expect(status.textContent).toBe('');
  });

  it('with matches in another scorecard, offers to switch there and keeps the keyboard on its chip', () => {
    open();
    press('My Body');
    search('friend');
    const status = screen.getByRole('status');
    expect(within(status).getByRole('heading', { name: 'No match in Healthy Me' })).toBeTruthy();
    expect(
      within(status).getByText('The same search finds goals in another scorecard.'),
    ).toBeTruthy();
    expect(
      within(status)
        .getAllByRole('button')
        .map((b) => b.textContent),
    ).toEqual(['Me and People: 6']);

    press('Me and People: 6');
    const people = within(group('Scorecard')).getByRole('button', { name: 'Me and People' });
    expect(people.getAttribute('aria-pressed')).toBe('true');
    expect(document.activeElement).toBe(people);
    expect(chipsOf('Area')[0]).toBe('All areas (pressed)');
    expect(shownGoals()).toEqual([
      'Reach out to friends',
      'Walk with a friend',
      'Host a get-together',
      'Make new friends',
      'Be a better listener',
      'Join a local group',
    ]);
  });

  it("speaks of the scorecards by the person's names, also when they change while it is open", () => {
    act(() => {
      setScorecard('people', { name: 'My Circle' });
    });
    open();
    search('friend');
    expect(chipsOf('Scorecard')[1]).toBe('My Circle');
    expect(screen.getByRole('button', { name: 'My Circle: 6' })).toBeTruthy();

    act(() => {
      setScorecard('healthy', { name: 'Body and Soul', areas: ['Body', 'Mind'] });
    });
    expect(screen.getByRole('heading', { name: 'No match in Body and Soul' })).toBeTruthy();
    expect(chipsOf('Area')).toEqual(['All areas (pressed)', 'Body', 'Mind']);
  });

  it('closes by Escape and by its close button, without picking', () => {
    const { onPick, onClose } = open();
    fireEvent.keyDown(document.activeElement ?? document.body, { key: 'Escape' });
    press('Close');
    expect(onClose).toHaveBeenCalledTimes(2);
    expect(onPick).not.toHaveBeenCalled();
  });

  // Contrast and the match of a name with the text on show measure what is drawn, which needs
  // a real browser; what jsdom can check is names, roles and structure.
  it.each<[string, string]>([
    ['with goals', 'sleep'],
    ['with matches elsewhere', 'friend'],
    ['with nothing anywhere', 'zzz'],
  ])('has no accessibility faults axe can find without layout: %s', async (_, text) => {
    open();
    search(text);
    const results = await axe.run(document.body, {
      rules: {
        'color-contrast': { enabled: false },
        'label-content-name-mismatch': { enabled: false },
      },
    });
    expect(
      results.violations.map((v) => ({ rule: v.id, where: v.nodes.map((n) => n.target) })),
    ).toEqual([]);
  });
});
