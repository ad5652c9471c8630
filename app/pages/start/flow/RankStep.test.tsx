import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useLayoutEffect } from 'react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../../../core';
import type { RankView, TargetCheck } from '../../../core';
import {
  addGoalFromDraft,
  getState,
  replaceData,
  setAssessment,
  setProfile,
  startFresh,
} from '../../../plan';
import { RankStep } from './RankStep';
import { TargetEditor } from './TargetEditor';
import { useFlow, type Act, type FlowControls } from './useFlow';

// Runs are remembered per plan; each test gets a plan of its own.
let planNumber = 0;

beforeEach(() => {
  act(() => {
    startFresh();
    const data = getState().data;
    planNumber += 1;
    replaceData({ ...data, profile: { ...data.profile, createdAt: planNumber } });
    // With a name and an answer the first run opens on "Borrow goals".
    setProfile({ name: 'Sam' });
    setAssessment('s-h-01', 3);
  });
});

// The run as the page last drew it, for the test to act on and read.
const latest: { current: FlowControls | null } = { current: null };
const onBorrow = vi.fn();

function Harness() {
  const controls = useFlow('healthy', true);
  useLayoutEffect(() => {
    latest.current = controls;
  });
  const rank = controls.view?.rank;
  return rank === undefined ? null : (
    <RankStep view={rank} act={controls.act} onBorrow={onBorrow} />
  );
}

function runAct(...args: Parameters<Act>): void {
  if (latest.current === null) throw new Error('The run is not drawn.');
  latest.current.act(...args);
}

// The first run on "Choose and rank" with these library goals kept.
function rankWith(...keys: string[]): void {
  render(<Harness />);
  act(() => {
    for (const pickKey of keys) runAct('start.pick', { pickKey, kept: true });
    runAct('start.continue', {});
  });
}

function activeGoals(...ids: string[]): void {
  act(() => {
    for (const id of ids) {
      const draft = call('goals.libraryDraft', { id });
      if (!draft.ok) throw new Error(draft.error);
      addGoalFromDraft(draft.value, { state: 'active' });
    }
  });
}

function rankView(): RankView {
  const rank = latest.current?.view?.rank;
  if (rank === undefined) throw new Error('The run is not on "Choose and rank".');
  return rank;
}

// The goals' names, top to bottom, as the grips name them.
function shownOrder(): string[] {
  return screen
    .getAllByRole('button', { name: /^Drag to reorder: / })
    .map((grip) => (grip.getAttribute('aria-label') ?? '').replace('Drag to reorder: ', ''));
}

function rowOf(name: string): HTMLElement {
  const grip = screen.getByRole('button', { name: `Drag to reorder: ${name}` });
  const row = grip.closest('li');
  if (row === null) throw new Error(`No row for ${name}`);
  return row;
}

// The opened target editor of a goal's row.
function openTarget(name: string): HTMLElement {
  const row = rowOf(name);
  fireEvent.click(within(row).getByRole('button', { name: 'My why and my target' }));
  return within(row).getByRole('group', { name: 'My target' });
}

const exercise = 'Get regular exercise';
const walking = 'Walk more each day';

describe('Choose and rank', () => {
  it('ranks every kept goal when there is room, with arrows only where a row can move', () => {
    rankWith('h-move-4-days', 'h-walk-daily-steps', 'h-bed-on-time');
    const list = screen.getByRole('list', { name: 'My goals in rank order' });
    const order = shownOrder();
    expect(order).toHaveLength(3);
    expect(
      within(list)
        .getAllByRole('img')
        .map((badge) => badge.getAttribute('aria-label')),
    ).toEqual(['Rank 1', 'Rank 2', 'Rank 3']);
    expect(screen.queryByRole('group', { name: 'Later' })).toBeNull();
    expect(screen.getByText(rankView().note)).toBeTruthy();
    expect(
      screen.getByText('Drag a goal by its handle, or use the arrows, to change the order.'),
    ).toBeTruthy();
    const [top = '', middle = '', bottom = ''] = order;
    expect(within(rowOf(top)).queryByRole('button', { name: /^Move up/ })).toBeNull();
    expect(within(rowOf(bottom)).queryByRole('button', { name: /^Move down/ })).toBeNull();
    expect(
      within(rowOf(middle)).getAllByRole('button', { name: /^Move (up|down): / }),
    ).toHaveLength(2);
    expect(within(rowOf(top)).getByText(rankView().rows[0]?.measure ?? '-')).toBeTruthy();
  });

  it('moves the last row up one place with its arrow and keeps the focus on the arrow', () => {
    rankWith('h-move-4-days', 'h-walk-daily-steps', 'h-bed-on-time');
    const [top = '', middle = '', bottom = ''] = shownOrder();
    const up = screen.getByRole('button', { name: `Move up: ${bottom}` });
    up.focus();
    fireEvent.click(up);
    expect(shownOrder()).toEqual([top, bottom, middle]);
    expect(rankView().rows.map((row) => row.name)).toEqual([top, bottom, middle]);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: `Move up: ${bottom}` }));
    // Now first: its up arrow is gone and the down arrow takes the focus.
    fireEvent.click(screen.getByRole('button', { name: `Move up: ${bottom}` }));
    expect(shownOrder()).toEqual([bottom, top, middle]);
    expect(document.activeElement).toBe(
      screen.getByRole('button', { name: `Move down: ${bottom}` }),
    );
    // The order is the person's now: a goal kept afterwards comes last.
    act(() => {
      runAct('start.pick', { pickKey: 'h-drink-water', kept: true });
    });
    expect(shownOrder()).toEqual([bottom, top, middle, 'Drink more water']);
  });

  it('shows one kept goal without arrows, notice or Later line', () => {
    rankWith('h-move-4-days');
    expect(screen.queryAllByRole('button', { name: /^Move (up|down): / })).toEqual([]);
    expect(screen.queryByRole('group', { name: 'Later' })).toBeNull();
    expect(screen.getByText(/^This goal becomes active\./)).toBeTruthy();
    expect(screen.getByRole('img', { name: 'Rank 1' })).toBeTruthy();
  });

  it('puts the Later line after the free places when the scorecard already has active goals', () => {
    activeGoals('h-strength-twice', 'h-time-outdoors', 'h-quiet-minutes', 'h-book-checkups');
    rankWith('h-move-4-days', 'h-walk-daily-steps', 'h-bed-on-time', 'h-cook-at-home');
    const notice = screen.getByText('Healthy Me already has 4 active goals.');
    expect(notice.tagName).toBe('STRONG');
    expect(notice.parentElement?.textContent).toBe(
      'Healthy Me already has 4 active goals. The top 2 here become active too, ranked after them.',
    );
    const list = screen.getByRole('list', { name: 'My goals in rank order' });
    expect(
      within(list)
        .getAllByRole('img')
        .map((badge) => badge.getAttribute('aria-label')),
    ).toEqual(['Rank 5', 'Rank 6', 'Later', 'Later']);
    const divider = within(list).getByRole('group', { name: 'Later' });
    expect(divider.textContent).toBe('LaterGoals below this line wait until you make room.');
    const order = shownOrder();
    expect(divider.closest('li')?.nextElementSibling).toBe(rowOf(order[2] ?? ''));
    // Only the goals that become active have a why and a target.
    expect(screen.getAllByRole('button', { name: 'My why and my target' })).toHaveLength(2);
    expect(within(rowOf(order[3] ?? '')).queryByRole('button', { name: /why/ })).toBeNull();
    expect(
      screen.getByText(/^Rank 1 counts the most in your Healthy Me score\. Goals in Later/),
    ).toBeTruthy();
  });

  it('writes the why with each keystroke and marks a goal without one while closed', () => {
    rankWith('h-move-4-days');
    const row = rowOf(exercise);
    const toggle = within(row).getByRole('button', { name: 'My why and my target' });
    expect(toggle.getAttribute('aria-expanded')).toBe('false');
    expect(within(row).queryByRole('textbox')).toBeNull();
    fireEvent.click(toggle);
    expect(toggle.getAttribute('aria-expanded')).toBe('true');
    const why = within(row).getByRole('textbox', { name: 'My why' });
    expect(why.getAttribute('placeholder')).toBe('Why do I want this?');
    fireEvent.change(why, { target: { value: '  ' } });
    expect(rankView().rows[0]?.why).toBe('  ');
    expect(within(row).queryByText('No why yet')).toBeNull();
    fireEvent.click(toggle);
    expect(within(row).getByText('No why yet')).toBeTruthy();
    fireEvent.click(toggle);
    fireEvent.change(within(row).getByRole('textbox', { name: 'My why' }), {
      target: { value: 'To keep up with my kids' },
    });
    expect(rankView().rows[0]?.why).toBe('To keep up with my kids');
    expect(within(row).getByRole('textbox', { name: 'My why' })).toHaveProperty(
      'value',
      'To keep up with my kids',
    );
    fireEvent.click(toggle);
    expect(within(row).queryByText('No why yet')).toBeNull();
  });

  it.each([
    { goal: 'h-move-4-days', name: exercise, button: 'More', presses: 4, shown: '7' },
    { goal: 'h-walk-daily-steps', name: walking, button: 'More', presses: 1, shown: '7500' },
    // From 5000 down the steps shrink from 500 to 100.
    { goal: 'h-walk-daily-steps', name: walking, button: 'Less', presses: 6, shown: '4400' },
  ])(
    'steps the target of $name: $button $presses times gives $shown',
    ({ goal, name, button, presses, shown }) => {
      rankWith(goal);
      const row = openTarget(name);
      const label = `My target for ${name}`;
      for (let n = 0; n < presses; n += 1) {
        fireEvent.click(within(row).getByRole('button', { name: `${button} ${label}` }));
      }
      expect(within(row).getByRole('textbox', { name: label })).toHaveProperty('value', shown);
      const target = rankView().rows[0]?.target;
      expect(target?.kind === 'stepper' ? target.value : null).toBe(Number(shown));
      expect(within(row).getByText(target?.text ?? '-')).toBeTruthy();
      expect(within(row).queryByRole('alert')).toBeNull();
    },
  );

  it('keeps the last good target when a count is stepped down to 0, and says so', () => {
    rankWith('h-move-4-days');
    const row = openTarget(exercise);
    const less = within(row).getByRole('button', { name: `Less My target for ${exercise}` });
    // 4 a week down to 1.
    for (let n = 0; n < 3; n += 1) fireEvent.click(less);
    const kept = rankView().rows[0]?.target?.text ?? '';
    expect(within(row).getByText(kept)).toBeTruthy();
    fireEvent.click(less);
    const field = within(row).getByRole('textbox', { name: `My target for ${exercise}` });
    expect(field).toHaveProperty('value', '0');
    const words = kept.replace('Days I exercised: ', '');
    expect(within(row).getByRole('alert').textContent).toBe(
      `My target needs to be more than 0. Your plan keeps "${words}" until you choose another number.`,
    );
    expect(within(row).queryByText(kept)).toBeNull();
    const target = rankView().rows[0]?.target;
    expect(target?.kind === 'stepper' ? target.value : null).toBe(1);
    // A good number again takes the alert away.
    fireEvent.click(within(row).getByRole('button', { name: `More My target for ${exercise}` }));
    expect(within(row).queryByRole('alert')).toBeNull();
    expect(within(row).getByText(kept)).toBeTruthy();
  });

  it('reorders by keyboard through the grip', () => {
    rankWith('h-move-4-days', 'h-walk-daily-steps', 'h-bed-on-time');
    const [top = '', middle = '', bottom = ''] = shownOrder();
    const grip = screen.getByRole('button', { name: `Drag to reorder: ${top}` });
    grip.focus();
    fireEvent.keyDown(grip, { key: ' ' });
    fireEvent.keyDown(grip, { key: 'ArrowDown' });
    expect(rankView().rows.map((row) => row.name)).toEqual([top, middle, bottom]);
    fireEvent.keyDown(grip, { key: ' ' });
    expect(rankView().rows.map((row) => row.name)).toEqual([middle, top, bottom]);
    expect(shownOrder()).toEqual([middle, top, bottom]);
    expect(screen.getByRole('img', { name: 'Rank 1' }).closest('li')).toBe(rowOf(middle));
  });

  it('sends a run with nothing kept back to borrowing', () => {
    render(<Harness />);
    act(() => {
      runAct('start.jump', { step: 'rank' });
    });
    expect(screen.getByRole('heading', { name: 'No goals kept yet' })).toBeTruthy();
    expect(
      screen.getByText(
        'Go back one step and keep at least one goal. Then you can put them in order here.',
      ),
    ).toBeTruthy();
    expect(screen.queryByRole('list')).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Borrow goals' }));
    expect(onBorrow).toHaveBeenCalledTimes(1);
  });
});

describe('a target set with faces', () => {
  it('shows the face of the target and sets twenty points a face', () => {
    const check: TargetCheck = { written: true, message: 'How calm I feel: Great', step: 5 };
    const act = vi.fn(() => check) as unknown as Act;
    render(
      <TargetEditor
        pickKey="own:1"
        name="Feel calmer"
        target={{ kind: 'faces', text: 'How calm I feel: Good', face: 4 }}
        act={act}
      />,
    );
    const faces = screen.getByRole('radiogroup', { name: 'My target for Feel calmer' });
    expect(within(faces).getByRole('radio', { checked: true }).getAttribute('aria-label')).toBe(
      'Good',
    );
    expect(screen.getByText('How calm I feel: Good')).toBeTruthy();
    fireEvent.click(within(faces).getByRole('radio', { name: 'Great' }));
    expect(act).toHaveBeenCalledWith('start.setTarget', { pickKey: 'own:1', target: 100 });
    expect(screen.getByText('How calm I feel: Great')).toBeTruthy();
  });
});
