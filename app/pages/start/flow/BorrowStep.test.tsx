import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useEffect } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { setAssessment, setGoalLine, setProfile, startFresh } from '../../../plan';
import type { ScorecardId } from '../../../plan';
import type { BorrowView } from '../../../core';
import { BorrowStep } from './BorrowStep';
import { useFlow } from './useFlow';

beforeEach(() => {
  act(() => {
    startFresh();
    // A name and one Healthy Me answer: the first run opens on "Borrow goals". The answer says
    // there is no room to grow, so it weighs nothing in the suggestion.
    setProfile({ name: 'Sam' });
    setAssessment('s-h-01', 10);
  });
});

interface HarnessProps {
  readonly scorecardId?: ScorecardId;
  readonly firstRun?: boolean;
  readonly onWriteLines?: (() => void) | null;
}

// The step as the flow places it, on a run of its own; a setup run is walked to the step.
function Harness({ scorecardId = 'healthy', firstRun = true, onWriteLines = null }: HarnessProps) {
  const { view, act: actOnRun } = useFlow(scorecardId, firstRun);
  const step = view?.step;
  useEffect(() => {
    if (step !== undefined && step !== 'borrow') actOnRun('start.jump', { step: 'borrow' });
  }, [step, actOnRun]);
  if (view?.borrow === undefined) return null;
  return <BorrowStep view={view.borrow} act={actOnRun} onWriteLines={onWriteLines} />;
}

function person(name: string): HTMLElement {
  const people = screen.getByRole('group', { name: 'Example people' });
  return within(people).getByRole('button', { name });
}

function card(name: string): HTMLElement {
  return screen.getByRole('article', { name });
}

function description(element: HTMLElement): string {
  const id = element.getAttribute('aria-describedby') ?? '';
  return document.getElementById(id)?.textContent ?? '';
}

const marisol =
  'Marisol works long shifts at a hospital and wants calmer evenings and deeper sleep.';
const devon =
  'Devon spends most of the day at a desk and wants to feel strong and get outside again.';

describe('Borrow goals', () => {
  it('opens the first example person and suggests the second', () => {
    render(<Harness />);
    expect(screen.getByRole('heading', { name: 'Example people for Healthy Me' })).toBeTruthy();
    expect(person('Marisol').getAttribute('aria-pressed')).toBe('true');
    expect(description(person('Marisol'))).toBe(marisol);
    expect(person('Devon').getAttribute('aria-pressed')).toBe('false');
    expect(description(person('Devon'))).toBe(`${devon} Suggested next.`);
    expect(person('Devon').textContent).toContain('Suggested next');
    expect(person('Walter').textContent).not.toContain('Suggested next');

    const open = screen.getByRole('region', { name: "Marisol's six goals" });
    expect(within(open).getAllByRole('article')).toHaveLength(6);
    const water = card('Drink more water');
    expect(water.textContent).toContain('What I want to do');
    expect(water.textContent).toContain('Drink six glasses of water every day.');
    expect(within(water).getByRole('button', { name: "How I'll know" })).toBeTruthy();
    expect(within(water).getByRole('button', { name: 'Evaluate over' })).toBeTruthy();
    expect(within(water).getByText('1 month')).toBeTruthy();
    expect(
      within(water).getByRole('radiogroup', {
        name: 'How much does this fit me? Drink more water',
      }),
    ).toBeTruthy();

    // Opening another person leaves the first one marked as seen.
    fireEvent.click(person('Walter'));
    expect(person('Walter').getAttribute('aria-pressed')).toBe('true');
    expect(person('Marisol').getAttribute('aria-pressed')).toBe('false');
    expect(person('Marisol').textContent).toContain('Seen');
    expect(screen.getByRole('region', { name: "Walter's six goals" })).toBeTruthy();
    expect(screen.queryByRole('region', { name: "Marisol's six goals" })).toBeNull();
  });

  it('counts a kept goal on every person who offers it, and lets it go again', () => {
    render(<Harness />);
    const keep = () =>
      within(card('Drink more water')).getByRole('button', { name: /^(Keep|Kept)$/ });
    expect(keep().getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(keep());
    expect(keep().textContent).toBe('Kept');
    expect(keep().getAttribute('aria-pressed')).toBe('true');
    expect(card('Drink more water').className).toContain('borrow-card-kept');
    expect(card('Keep a steady bedtime').className).not.toContain('borrow-card-kept');
    for (const name of ['Marisol', 'Devon']) {
      expect(person(name).textContent).toContain('1 kept');
      expect(description(person(name))).toMatch(/ 1 kept\.$/);
    }
    expect(person('Walter').textContent).not.toContain('kept');

    // The goal is one pick: Devon shows it kept too, and letting it go there counts it off both.
    fireEvent.click(person('Devon'));
    expect(keep().getAttribute('aria-pressed')).toBe('true');
    expect(person('Marisol').textContent).not.toContain('Seen');
    fireEvent.click(keep());
    expect(keep().textContent).toBe('Keep');
    expect(person('Marisol').textContent).not.toContain('kept');
    expect(person('Marisol').textContent).toContain('Seen');
  });

  it('takes a rating without keeping, and the rating moves the suggestion', () => {
    render(<Harness />);
    const faces = () =>
      within(card('Drink more water')).getByRole('radiogroup', {
        name: 'How much does this fit me? Drink more water',
      });
    // Not me: water weighs against Devon, the one with the water tag.
    fireEvent.click(within(faces()).getByRole('radio', { name: 'Not me' }));
    expect(
      within(faces()).getByRole('radio', { name: 'Not me' }).getAttribute('aria-checked'),
    ).toBe('true');
    expect(person('Walter').textContent).toContain('Suggested next');
    expect(person('Devon').textContent).not.toContain('Suggested next');
    // That is me: now water weighs for him.
    fireEvent.click(within(faces()).getByRole('radio', { name: 'That is me' }));
    expect(person('Devon').textContent).toContain('Suggested next');
    expect(person('Walter').textContent).not.toContain('Suggested next');
    expect(
      within(card('Drink more water'))
        .getByRole('button', { name: 'Keep' })
        .getAttribute('aria-pressed'),
    ).toBe('false');
    expect(person('Marisol').textContent).not.toContain('kept');
    expect(person('Devon').textContent).not.toContain('kept');
  });

  it('turns a goal line into a card, which follows its line', () => {
    act(() => {
      setGoalLine('short-1', 'Walk 30 minutes, 4 days a week');
      setGoalLine('long-1', 'Cook for friends more often');
    });
    render(<Harness />);
    const own = screen.getByRole('region', { name: 'In my own words' });
    expect(own.textContent).toContain(
      'The goal lines you wrote in For My Eyes Only. Turn one into a goal and Ostrel drafts a way to measure it. You approve it by keeping it.',
    );
    const row = (text: string) => within(own).getByText(text).closest('li') as HTMLElement;
    expect(row('Walk 30 minutes, 4 days a week').textContent).toContain('In the next few months');
    expect(row('Cook for friends more often').textContent).toContain('In the next few years');

    fireEvent.click(
      within(row('Walk 30 minutes, 4 days a week')).getByRole('button', {
        name: 'Turn into a goal',
      }),
    );
    expect(within(own).getAllByRole('listitem')).toHaveLength(1);
    expect(within(own).queryByText('Walk 30 minutes, 4 days a week')).toBeNull();
    const drafted = () => within(own).getByRole('article', { name: 'Walk 30 minutes' });
    expect(drafted().textContent).toContain(
      'Ostrel drafted this from your line. You can change every part of it later.',
    );
    expect(within(drafted()).getByText(/^Days I walked: /)).toBeTruthy();
    const keep = within(drafted()).getByRole('button', { name: 'Keep' });
    expect(keep.getAttribute('aria-pressed')).toBe('false');
    fireEvent.click(keep);
    expect(drafted().className).toContain('borrow-card-kept');
    // A kept own goal is no example person's.
    for (const name of ['Marisol', 'Devon', 'Walter']) {
      expect(person(name).textContent).not.toContain('kept');
    }

    // The line rewritten, its goal goes and the line is there to turn again.
    act(() => {
      setGoalLine('short-1', 'Walk 40 minutes, 4 days a week');
    });
    expect(within(own).queryByRole('article')).toBeNull();
    expect(within(own).getAllByRole('listitem')).toHaveLength(2);
    fireEvent.click(
      within(row('Walk 40 minutes, 4 days a week')).getByRole('button', {
        name: 'Turn into a goal',
      }),
    );
    const again = within(own).getByRole('article', { name: 'Walk 40 minutes' });
    expect(within(again).getByRole('button', { name: 'Keep' }).getAttribute('aria-pressed')).toBe(
      'false',
    );
  });

  it('says under the one line it could not read why, and passes each press to the run', () => {
    const failure =
      'Ostrel could not turn this line into a goal. Try saying what you will do and how often, like "Walk 30 minutes, 4 days a week".';
    const view: BorrowView = {
      heading: 'Example people for Healthy Me',
      people: [],
      open: null,
      ownIntro: 'The goal lines you wrote in For My Eyes Only.',
      lines: [
        { id: 'short-1', text: 'Sleep', termWords: 'In the next few months', failure, card: null },
        {
          id: 'long-2',
          text: 'Run',
          termWords: 'In the next few years',
          failure: null,
          card: null,
        },
      ],
      writeLines: true,
    };
    const actOnRun = vi.fn(() => null);
    render(<BorrowStep view={view} act={actOnRun} onWriteLines={() => undefined} />);
    const row = (text: string) => screen.getByText(text).closest('li') as HTMLElement;
    expect(within(row('Sleep')).getByRole('alert').textContent).toBe(failure);
    expect(within(row('Run')).queryByRole('alert')).toBeNull();
    expect(screen.queryByRole('button', { name: 'Write goal lines' })).toBeNull();
    fireEvent.click(within(row('Run')).getByRole('button', { name: 'Turn into a goal' }));
    expect(actOnRun).toHaveBeenCalledWith('start.turnLine', { lineId: 'long-2' });
  });

  it.each([
    { run: 'the first run', scorecardId: 'healthy', firstRun: true, button: true },
    { run: 'a setup', scorecardId: 'money', firstRun: false, button: false },
  ] as const)(
    'shows the empty state without goal lines on $run',
    ({ scorecardId, firstRun, button }) => {
      const onWriteLines = vi.fn();
      render(
        <Harness
          scorecardId={scorecardId}
          firstRun={firstRun}
          onWriteLines={firstRun ? onWriteLines : null}
        />,
      );
      const own = screen.getByRole('region', { name: 'In my own words' });
      expect(own.textContent).toContain(
        'Goal lines you write in For My Eyes Only show up here, ready to turn into goals.',
      );
      expect(within(own).getByRole('heading', { name: 'No goal lines yet' })).toBeTruthy();
      expect(own.textContent).toContain(
        'Borrowing from the example people above is enough to start. You can also add goals in your own words any time from Tovrika.',
      );
      const write = within(own).queryByRole('button', { name: 'Write goal lines' });
      expect(write !== null).toBe(button);
      if (write !== null) {
        fireEvent.click(write);
        expect(onWriteLines).toHaveBeenCalledTimes(1);
      }
    },
  );
});
