import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../core';
import {
  addGoalFromDraft,
  checkIn,
  dismissToast,
  getState,
  removeMeasure,
  startFresh,
  type DraftMeasure,
  type GoalDraft,
  type GoalOptions,
} from '../../plan';
import { CheckInDialog } from './CheckInDialog';

// Tuesday; the week began on Monday 2025-03-03.
const today = '2025-03-04';

function unwrap<T>(result: { ok: true; value: T } | { ok: false; error: string }): T {
  if (!result.ok) throw new Error(result.error);
  return result.value;
}

const measures = {
  water: {
    kind: 'howMuch',
    role: 'do',
    label: 'Water',
    unit: 'glasses',
    period: 'day',
    target: 8,
  },
  walks: { kind: 'howOften', role: 'do', label: 'Walks', unit: 'walks', period: 'day', target: 1 },
  drinks: {
    kind: 'stayUnder',
    role: 'do',
    label: 'Drinks',
    unit: 'drinks',
    period: 'week',
    target: 4,
  },
  weight: {
    kind: 'moveNumber',
    role: 'get',
    label: 'Balance',
    unit: 'dollars',
    period: 'week',
    target: 500,
    start: 200,
  },
  mood: { kind: 'howItFeels', role: 'get', label: 'Mood', unit: '', period: 'week', target: 80 },
  exam: {
    kind: 'doneOrNot',
    role: 'get',
    label: 'Exam passed',
    unit: '',
    period: 'week',
    target: 1,
  },
} satisfies Record<string, DraftMeasure>;

type MeasureName = keyof typeof measures;

function addGoal(
  name: string,
  list: readonly MeasureName[],
  fields: Partial<GoalDraft> = {},
  options: GoalOptions = { startDate: '2025-02-24' },
): string {
  const draft: GoalDraft = {
    scorecardId: 'healthy',
    area: 'My Body',
    name,
    want: name,
    why: 'Because',
    weeks: 12,
    rhythm: 'daily',
    measures: list.map((m) => measures[m]),
    ...fields,
  };
  return unwrap(addGoalFromDraft(draft, options)).id;
}

function measureId(label: string): string {
  const found = getState().data.measures.find((m) => m.label === label);
  if (found === undefined) throw new Error(`No measure ${label}`);
  return found.id;
}

function checkInsOf(label: string) {
  const id = measureId(label);
  return getState().data.checkIns.filter((c) => c.measureId === id);
}

function checkInPoints(): number {
  return getState().data.points.filter((p) => p.reason === 'Check-in').length;
}

function open(measureIdOrAll: string | null) {
  const onClose = vi.fn();
  render(<CheckInDialog measureId={measureIdOrAll} onClose={onClose} />);
  return { onClose, dialog: screen.getByRole('dialog') };
}

function button(name: string | RegExp) {
  return screen.getByRole('button', { name });
}

function footClose(): HTMLElement {
  const close = screen
    .getAllByRole('button', { name: 'Close' })
    .find((b) => b.closest('.dialog-foot') !== null);
  if (close === undefined) throw new Error('No Close button in the foot');
  return close;
}

function isPrimary(element: HTMLElement): boolean {
  return element.classList.contains('btn-primary');
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  for (const shown of getState().toasts) dismissToast(shown.id);
  unwrap(call('dates.setTodayOverride', { date: today }));
  unwrap(startFresh());
});

afterEach(() => {
  vi.useRealTimers();
  call('dates.setTodayOverride', { date: null });
});

describe('saving a value of each kind', () => {
  it.each<[string, MeasureName, () => void, number]>([
    ['"I did it today" counts once', 'walks', () => fireEvent.click(button('I did it today')), 1],
    [
      'the counter counts more than once',
      'walks',
      () => {
        fireEvent.click(button('More than once'));
        // The counter replaces its button and takes the focus, starting at two.
        const counter = screen.getByLabelText('walks today');
        expect(document.activeElement).toBe(counter);
        expect(counter).toHaveProperty('value', '2');
        fireEvent.click(button('More walks today'));
        fireEvent.click(button('Check in 3'));
      },
      3,
    ],
    [
      'a quick amount adds its share of the target',
      'water',
      () => fireEvent.click(button('Add 4 glasses')),
      4,
    ],
    [
      'a typed amount',
      'water',
      () => {
        fireEvent.change(screen.getByLabelText('Water, glasses today'), {
          target: { value: '2.5' },
        });
        fireEvent.click(button('Check in'));
      },
      2.5,
    ],
    [
      'the stay-under counter starts at one',
      'drinks',
      () => fireEvent.click(button('Check in')),
      1,
    ],
    ['"None today" logs nothing used', 'drinks', () => fireEvent.click(button('None today')), 0],
    [
      'a reading below zero',
      'weight',
      () => {
        fireEvent.change(screen.getByLabelText('Balance, the reading today in dollars'), {
          target: { value: '-5' },
        });
        fireEvent.click(button('Check in'));
      },
      -5,
    ],
    [
      'the roughest face',
      'mood',
      () => fireEvent.click(screen.getByRole('radio', { name: 'Rough' })),
      20,
    ],
    [
      'the best face',
      'mood',
      () => fireEvent.click(screen.getByRole('radio', { name: 'Great' })),
      100,
    ],
    ['"Mark as done"', 'exam', () => fireEvent.click(button('Mark as done')), 1],
  ])('%s', (_, name, act, value) => {
    addGoal('Everything', [name]);
    const label = measures[name].label;
    open(measureId(label));
    const pointsBefore = checkInPoints();
    act();
    expect(checkInsOf(label).map((c) => [c.value, c.date])).toEqual([[value, today]]);
    expect(checkInPoints()).toBe(pointsBefore + 1);
    expect(getState().toasts.map((t) => [t.text, t.tone])).toEqual([['Checked in', 'good']]);
    // The row now shows its saved state, with the undo holding the focus.
    expect(document.activeElement).toBe(button(`Undo the check-in for ${label}`));
  });

  it.each<[string, Partial<DraftMeasure>, string[], string[]]>([
    ['a count', {}, ['+2', '+4', '+8'], ['Add 2 glasses', 'Add 4 glasses', 'Add 8 glasses']],
    [
      'money',
      { label: 'Savings', unit: 'dollars', period: 'week', target: 150 },
      ['+$40', '+$75', '+$150'],
      ['Add $40', 'Add $75', 'Add $150'],
    ],
    [
      'a few hours a day',
      { label: 'Sleep', unit: 'hours', target: 7 },
      ['+6', '+7', '+8'],
      ['Add 6 hours', 'Add 7 hours', 'Add 8 hours'],
    ],
  ])('offers quick amounts for %s', (_, fields, texts, names) => {
    const measure = { ...measures.water, ...fields };
    unwrap(
      addGoalFromDraft(
        {
          scorecardId: 'healthy',
          area: 'My Body',
          name: 'Amounts',
          want: 'Amounts',
          why: 'Because',
          weeks: 4,
          rhythm: 'daily',
          measures: [measure],
        },
        { startDate: '2025-02-24' },
      ),
    );
    open(measureId(measure.label));
    const quick = screen.getByRole('group', { name: `Quick amounts for ${measure.label}` });
    const buttons = within(quick).getAllByRole('button');
    expect(buttons.map((b) => b.textContent)).toEqual(texts);
    expect(buttons.map((b) => b.getAttribute('aria-label'))).toEqual(names);
  });

  it("refuses an amount below zero with the core's sentence, and keeps the row open", () => {
    addGoal('Water', ['water']);
    open(measureId('Water'));
    fireEvent.change(screen.getByLabelText('Water, glasses today'), { target: { value: '-5' } });
    fireEvent.click(button('Check in'));
    expect(checkInsOf('Water')).toEqual([]);
    expect(getState().toasts.map((t) => t.text)).toEqual(['A check-in cannot be below zero.']);
    expect(screen.getByRole('group', { name: 'Quick amounts for Water' })).toBeTruthy();
  });

  it('keeps the form button off while the field is empty', () => {
    addGoal('Water', ['water']);
    open(measureId('Water'));
    expect(button('Check in')).toHaveProperty('disabled', true);
  });

  it('starts a reading at the latest one and says when it was taken', () => {
    addGoal('Save', ['weight']);
    const id = measureId('Balance');
    unwrap(checkIn(id, 250, '2025-03-02'));
    unwrap(checkIn(id, 240, '2025-02-25'));
    open(id);
    const field = screen.getByLabelText('Balance, the reading today in dollars');
    expect(field).toHaveProperty('value', '250');
    expect(field.getAttribute('placeholder')).toBe('250');
    expect(screen.getByText('From $200 to $500. Last reading on Mar 2.')).toBeTruthy();
  });

  it('shows a done one-time thing as done instead of offering it again', () => {
    addGoal('Exam', ['exam']);
    unwrap(checkIn(measureId('Exam passed'), 1, '2025-03-01'));
    open(measureId('Exam passed'));
    expect(screen.getByText('This one is done.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Mark as done' })).toBeNull();
  });

  it('tells how long a one-time thing has left while it is not done', () => {
    addGoal('Exam', ['exam'], { weeks: 2 }, { startDate: '2025-02-24' });
    open(measureId('Exam passed'));
    expect(screen.getByText('Not done yet, 6 days left')).toBeTruthy();
  });

  it('gives the one-measure dialog the goal as subtitle and the large tap button first', () => {
    addGoal('Walk daily', ['walks']);
    open(measureId('Walks'));
    expect(screen.getByText('Walk daily')).toBeTruthy();
    expect(screen.queryByRole('heading', { name: /Walk daily/ })).toBeNull();
    expect(document.activeElement).toBe(button('I did it today'));
    expect(button('I did it today').classList.contains('checkin-tap-large')).toBe(true);
  });
});

describe('undoing and adding more', () => {
  it('takes back three saves newest first, with their points, and opens the row again', () => {
    addGoal('Water', ['water']);
    open(measureId('Water'));
    const points = checkInPoints();
    fireEvent.click(button('Add 2 glasses'));
    fireEvent.click(button('Add more'));
    fireEvent.click(button('Add 4 glasses'));
    fireEvent.click(button('Add more'));
    fireEvent.change(screen.getByLabelText('Water, glasses today'), { target: { value: '1' } });
    fireEvent.click(button('Check in'));
    expect(checkInsOf('Water').map((c) => c.value)).toEqual([2, 4, 1]);
    expect(screen.getByText('Today: 7 glasses')).toBeTruthy();

    fireEvent.click(button('Undo the last check-in for Water'));
    expect(checkInsOf('Water').map((c) => c.value)).toEqual([2, 4]);
    fireEvent.click(button('Undo the last check-in for Water'));
    expect(checkInsOf('Water').map((c) => c.value)).toEqual([2]);
    const lastUndo = button('Undo the check-in for Water');
    expect(lastUndo.textContent).toBe('Undo');
    fireEvent.click(lastUndo);

    expect(checkInsOf('Water')).toEqual([]);
    expect(checkInPoints()).toBe(points);
    expect(screen.getByRole('group', { name: 'Quick amounts for Water' })).toBeTruthy();
    expect(screen.queryByText(/^Today:/)).toBeNull();
  });

  it('returns from adding more to the saved state without saving', () => {
    addGoal('Walk daily', ['walks']);
    open(measureId('Walks'));
    fireEvent.click(button('I did it today'));
    fireEvent.click(button('Add more'));
    expect(button('I did it today')).toBeTruthy();
    fireEvent.click(button('Nothing more to add'));
    expect(button('Undo the check-in for Walks')).toBeTruthy();
    expect(checkInsOf('Walks')).toHaveLength(1);
  });
});

describe('the note', () => {
  it('goes with the next check-in only, trimmed, and the field closes after it', () => {
    addGoal('Water', ['water']);
    open(measureId('Water'));
    fireEvent.click(button('Add a note'));
    const field = screen.getByLabelText('Note for the next check-in');
    expect(field.getAttribute('maxlength')).toBe('140');
    expect(document.activeElement).toBe(field);
    fireEvent.change(field, { target: { value: '  after the run ' } });
    fireEvent.click(button('Add 2 glasses'));
    expect(screen.queryByLabelText('Note for the next check-in')).toBeNull();
    fireEvent.click(button('Add more'));
    fireEvent.click(button('Add 4 glasses'));
    expect(checkInsOf('Water').map((c) => c.note)).toEqual(['after the run', undefined]);
  });
});

describe('the day of the check-in', () => {
  it('words the buttons by the day and saves for that day', () => {
    addGoal('Walk daily', ['walks']);
    open(measureId('Walks'));
    fireEvent.click(button('Yesterday'));
    fireEvent.click(button('I did it yesterday'));
    fireEvent.click(button('Add more'));
    fireEvent.click(button('Another day'));
    fireEvent.change(screen.getByLabelText('Day of the check-in'), {
      target: { value: '2025-02-26' },
    });
    fireEvent.click(button('I did it on Feb 26'));
    expect(checkInsOf('Walks').map((c) => c.date)).toEqual(['2025-03-03', '2025-02-26']);
    expect(screen.getByText('Saved for Feb 26, in an earlier week')).toBeTruthy();
  });

  it.each([
    ['a day after today becomes today', '2025-03-09', today],
    ['a day before the earliest start becomes that start', '2025-01-01', '2025-02-24'],
    ['a day inside the range stays', '2025-02-28', '2025-02-28'],
  ])('%s', (_, typed, kept) => {
    addGoal('Walk daily', ['walks']);
    open(measureId('Walks'));
    fireEvent.click(button('Another day'));
    const field = screen.getByLabelText('Day of the check-in');
    fireEvent.change(field, { target: { value: typed } });
    expect(field).toHaveProperty('value', kept);
  });

  it('asks for a later day for a goal that starts today when yesterday is chosen', () => {
    addGoal('New habit', ['walks'], {}, { startDate: today });
    open(measureId('Walks'));
    fireEvent.click(button('Yesterday'));
    expect(screen.getByText('This goal starts Mar 4. Pick a later day.')).toBeTruthy();
    expect(screen.queryByRole('button', { name: /I did it/ })).toBeNull();
    fireEvent.click(button('Today'));
    expect(button('I did it today')).toBeTruthy();
  });
});

describe('which rows are listed', () => {
  it('says there is nothing to check in on without an active goal, and offers a new one', () => {
    addGoal('Later goal', ['walks'], {}, { state: 'later' });
    const { onClose } = open(null);
    expect(screen.getByRole('heading', { name: 'No goals to check in on yet' })).toBeTruthy();
    fireEvent.click(button('Add a goal'));
    expect(onClose).toHaveBeenCalled();
    expect(getState().route.name).toBe('newGoal');
  });

  it('lists every active goal on asking when nothing is due, not-started and one-time included', () => {
    addGoal('Exam', ['exam'], { scorecardId: 'better' });
    addGoal('Starts tomorrow', ['walks'], {}, { startDate: '2025-03-05' });
    addGoal('Later', ['water'], {}, { state: 'later' });
    open(null);
    expect(screen.getByRole('heading', { name: 'Nothing is due right now' })).toBeTruthy();
    expect(screen.queryByText('Nothing was due. These are all your active goals.')).toBeNull();
    fireEvent.click(button('Check in anyway'));
    expect(document.activeElement).toBe(button('Mark as done'));

    const headings = screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent);
    expect(headings).toEqual(['Starts tomorrow Healthy Me', 'Exam A Better Me']);
    expect(screen.getByText('This goal starts Mar 5. Pick a later day.')).toBeTruthy();
    expect(button('Mark as done')).toBeTruthy();
    expect(screen.queryByText('Water')).toBeNull();
    expect(screen.getByText('Nothing was due. These are all your active goals.')).toBeTruthy();
  });

  it('orders goals by scorecard, then rank, and keeps a saved row listed', () => {
    addGoal('Money goal', ['weight'], { scorecardId: 'money' });
    addGoal('First healthy', ['water']);
    addGoal('People goal', ['walks'], { scorecardId: 'people' });
    addGoal('Second healthy', ['drinks']);
    open(null);
    const headings = () => screen.getAllByRole('heading', { level: 3 }).map((h) => h.textContent);
    const order = [
      'First healthy Healthy Me',
      'Second healthy Healthy Me',
      'People goal Me and People',
      'Money goal Money and Me',
    ];
    expect(headings()).toEqual(order);
    fireEvent.click(button('Add 8 glasses'));
    expect(headings()).toEqual(order);
    expect(button('Undo the check-in for Water')).toBeTruthy();
  });

  it('makes Close the primary button exactly when every row is saved', () => {
    addGoal('Walk daily', ['walks', 'drinks']);
    open(null);
    expect(screen.getByText('0 of 2 checked in')).toBeTruthy();
    expect(isPrimary(footClose())).toBe(false);
    fireEvent.click(button('I did it today'));
    expect(screen.getByText('1 of 2 checked in')).toBeTruthy();
    expect(isPrimary(footClose())).toBe(false);
    fireEvent.click(button('None today'));
    expect(screen.getByText('That is everything for now.')).toBeTruthy();
    expect(isPrimary(footClose())).toBe(true);
    fireEvent.click(button('Undo the check-in for Drinks'));
    expect(isPrimary(footClose())).toBe(false);
  });

  it('opens on one way to know of a goal that is not active', () => {
    addGoal('Later goal', ['walks'], {}, { state: 'later' });
    open(measureId('Walks'));
    fireEvent.click(button('I did it today'));
    expect(checkInsOf('Walks')).toHaveLength(1);
  });

  it('says a removed way to know is gone and offers only Close', () => {
    addGoal('Walk daily', ['walks']);
    const id = measureId('Walks');
    open(id);
    act(() => {
      unwrap(removeMeasure(id));
    });
    expect(
      screen.getByRole('heading', { name: 'This check-in is no longer in your plan' }),
    ).toBeTruthy();
    expect(screen.queryByRole('button', { name: 'Today' })).toBeNull();
  });
});
