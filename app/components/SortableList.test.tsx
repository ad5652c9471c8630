import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { SortableList, goalListWords, moveKey, type SortableWords } from './SortableList';

const names: Record<string, string> = {
  walk: 'Walk every day',
  read: 'Read before bed',
  save: 'Save for a bike',
  call: 'Call Gran weekly',
};
const start = ['walk', 'read', 'save', 'call'];

interface HeldProps {
  readonly reports: string[][];
  readonly keys?: readonly string[];
  readonly dividerBefore?: number;
  readonly nameOf?: (key: string) => string | undefined;
  readonly words?: SortableWords;
}

// Holds the order as a screen would, and notes every reorder. Each row shows the place it is
// drawn at, so a test can see what the list hands to its rows.
function Held({ reports, keys: first = start, dividerBefore, nameOf, words }: HeldProps) {
  const [keys, setKeys] = useState(first);
  return (
    <SortableList
      keys={keys}
      label="My goals in rank order"
      nameOf={nameOf ?? ((key) => names[key])}
      onReorder={(next) => {
        reports.push(next);
        setKeys(next);
      }}
      renderRow={(key, index, grip) => (
        <>
          {grip}
          <span>{`${index + 1}. ${names[key] ?? key}`}</span>
        </>
      )}
      divider={<strong>Later</strong>}
      {...(dividerBefore === undefined ? {} : { dividerBefore })}
      {...(words === undefined ? {} : { words })}
    />
  );
}

function list(): HTMLElement {
  return screen.getByRole('list', { name: 'My goals in rank order' });
}

// What the list shows from top to bottom: the page's order, or the flex order while a row is
// carried by keyboard (jsdom lays nothing out, so the order is read from the styles).
function shown(): string[] {
  const items = [...list().children] as HTMLElement[];
  return items
    .map((item, at) => ({ item, at: item.style.order === '' ? at : Number(item.style.order) }))
    .sort((a, b) => a.at - b.at)
    .map(({ item }) => item.textContent);
}

function said(): string {
  return screen.getByRole('status').textContent;
}

function grip(name: string): HTMLElement {
  return screen.getByRole('button', { name: `Drag to reorder: ${name}` });
}

const keyOf = {
  space: ' ',
  enter: 'Enter',
  up: 'ArrowUp',
  down: 'ArrowDown',
  escape: 'Escape',
} as const;

function press(target: HTMLElement, ...keys: (keyof typeof keyOf)[]): void {
  for (const key of keys) fireEvent.keyDown(target, { key: keyOf[key] });
}

describe('moveKey', () => {
  it.each([
    { name: 'down one', from: 1, to: 2, moved: ['a', 'c', 'b', 'd'] },
    { name: 'up one', from: 2, to: 1, moved: ['a', 'c', 'b', 'd'] },
    { name: 'first to last', from: 0, to: 3, moved: ['b', 'c', 'd', 'a'] },
    { name: 'last to first', from: 3, to: 0, moved: ['d', 'a', 'b', 'c'] },
    { name: 'onto itself', from: 2, to: 2, moved: ['a', 'b', 'c', 'd'] },
    { name: 'from before the start', from: -1, to: 2, moved: ['a', 'b', 'c', 'd'] },
    { name: 'to past the end', from: 1, to: 4, moved: ['a', 'b', 'c', 'd'] },
  ])('moves $name', ({ from, to, moved }) => {
    const keys = Object.freeze(['a', 'b', 'c', 'd']);
    expect(moveKey(keys, from, to)).toEqual(moved);
  });
});

describe('SortableList by keyboard', () => {
  it('picks a row up, carries it and drops it, saying each step', () => {
    const reports: string[][] = [];
    render(<Held reports={reports} />);
    const read = grip('Read before bed');
    act(() => {
      read.focus();
    });

    press(read, 'space');
    expect(said()).toBe('Picked up Read before bed. It is number 2 of 4.');

    press(read, 'down');
    expect(said()).toBe('Read before bed is now number 3 of 4.');
    // Shown where a drop would put it, with the rows told their new places, but not moved in
    // the page, so its grip keeps the focus.
    expect(shown()).toEqual([
      '1. Walk every day',
      '2. Save for a bike',
      '3. Read before bed',
      '4. Call Gran weekly',
    ]);
    expect(reports).toEqual([]);
    expect(document.activeElement).toBe(read);

    press(read, 'enter');
    expect(said()).toBe('Read before bed was dropped at number 3 of 4.');
    expect(reports).toEqual([['walk', 'save', 'read', 'call']]);
    expect(
      within(list())
        .getAllByRole('listitem')
        .map((row) => row.textContent),
    ).toEqual([
      '1. Walk every day',
      '2. Save for a bike',
      '3. Read before bed',
      '4. Call Gran weekly',
    ]);
    expect(document.activeElement).toBe(grip('Read before bed'));
  });

  it.each([
    {
      name: 'up to the top, stopping there',
      row: 'Save for a bike',
      keys: ['enter', 'up', 'up', 'up', 'space'] as const,
      reports: [['save', 'walk', 'read', 'call']],
      last: 'Save for a bike was dropped at number 1 of 4.',
    },
    {
      name: 'down past the end, stopping there',
      row: 'Walk every day',
      keys: ['space', 'down', 'down', 'down', 'down', 'down', 'enter'] as const,
      reports: [['read', 'save', 'call', 'walk']],
      last: 'Walk every day was dropped at number 4 of 4.',
    },
    {
      name: 'away and back again',
      row: 'Read before bed',
      keys: ['space', 'down', 'up', 'space'] as const,
      reports: [],
      last: 'Read before bed was dropped at number 2 of 4.',
    },
    {
      name: 'arrows before anything is picked up',
      row: 'Read before bed',
      keys: ['down', 'up'] as const,
      reports: [],
      last: '',
    },
  ])('carries a row $name', ({ row, keys, reports: expected, last }) => {
    const reports: string[][] = [];
    render(<Held reports={reports} />);
    const target = grip(row);
    act(() => {
      target.focus();
    });
    press(target, ...keys);
    expect(reports).toEqual(expected);
    expect(said()).toBe(last);
  });

  it('says nothing when an arrow cannot carry the row further', () => {
    render(<Held reports={[]} />);
    const walk = grip('Walk every day');
    press(walk, 'space', 'down', 'up');
    expect(said()).toBe('Walk every day is now number 1 of 4.');
    press(walk, 'up');
    expect(said()).toBe('Walk every day is now number 1 of 4.');
    press(walk, 'escape');
    expect(said()).toBe('Moving was cancelled. Walk every day is back where it was.');
  });

  it('puts the row back on escape, keeping the key from the rest of the page', () => {
    const reports: string[][] = [];
    const outside = vi.fn();
    render(
      <div onKeyDown={outside}>
        <Held reports={reports} />
      </div>,
    );
    const save = grip('Save for a bike');
    act(() => {
      save.focus();
    });
    press(save, 'space', 'up', 'up');
    outside.mockClear();
    press(save, 'escape');
    expect(said()).toBe('Moving was cancelled. Save for a bike is back where it was.');
    expect(outside).not.toHaveBeenCalled();
    expect(reports).toEqual([]);
    expect(shown()).toEqual([
      '1. Walk every day',
      '2. Read before bed',
      '3. Save for a bike',
      '4. Call Gran weekly',
    ]);
    // Put back, the row is picked up afresh by the next space.
    press(save, 'space');
    expect(said()).toBe('Picked up Save for a bike. It is number 3 of 4.');
  });

  it('puts the row back when the focus leaves its grip', () => {
    const reports: string[][] = [];
    render(<Held reports={reports} />);
    const read = grip('Read before bed');
    act(() => {
      read.focus();
    });
    press(read, 'space', 'down', 'down');
    act(() => {
      grip('Walk every day').focus();
    });
    expect(said()).toBe('Moving was cancelled. Read before bed is back where it was.');
    press(read, 'enter');
    expect(said()).toBe('Picked up Read before bed. It is number 2 of 4.');
    expect(reports).toEqual([]);
  });

  it('tells how to move a row, on every grip', () => {
    render(<Held reports={[]} />);
    for (const row of Object.values(names)) {
      const describedBy = grip(row).getAttribute('aria-describedby') ?? '';
      expect(document.getElementById(describedBy)?.textContent).toBe(goalListWords.instructions);
    }
  });

  it('calls a row it cannot name "Goal"', () => {
    render(<Held reports={[]} nameOf={(key) => (key === 'save' ? undefined : names[key])} />);
    const unnamed = grip('Goal');
    press(unnamed, 'space', 'up', 'enter');
    expect(said()).toBe('Goal was dropped at number 2 of 4.');
  });

  it('speaks the words it is given', () => {
    const words: SortableWords = {
      ...goalListWords,
      grip: (name) => `Drag to change the rank of ${name}`,
      pickedUp: (name, position, count) => `Picked up ${name}, rank ${position} of ${count}.`,
      cancelled: (name, position) => `Moving was cancelled. ${name} is back at rank ${position}.`,
    };
    render(<Held reports={[]} words={words} />);
    const call = screen.getByRole('button', {
      name: 'Drag to change the rank of Call Gran weekly',
    });
    press(call, 'space');
    expect(said()).toBe('Picked up Call Gran weekly, rank 4 of 4.');
    press(call, 'up', 'up', 'escape');
    expect(said()).toBe('Moving was cancelled. Call Gran weekly is back at rank 4.');
  });
});

describe('SortableList divider', () => {
  it('stands before its row without being a row', () => {
    const reports: string[][] = [];
    render(<Held reports={reports} dividerBefore={2} />);
    const items = [...list().children].map((item) => item.textContent);
    expect(items).toEqual([
      '1. Walk every day',
      '2. Read before bed',
      'Later',
      '3. Save for a bike',
      '4. Call Gran weekly',
    ]);
    // A list holds only items, so the divider is one, but it has no grip and no position.
    expect(within(list()).getAllByRole('listitem')).toHaveLength(5);
    expect(within(list()).getAllByRole('button')).toHaveLength(4);

    // Carried across it, a row counts only rows; the divider keeps its place among them.
    const read = grip('Read before bed');
    press(read, 'space', 'down');
    expect(said()).toBe('Read before bed is now number 3 of 4.');
    expect(shown()).toEqual([
      '1. Walk every day',
      '2. Save for a bike',
      'Later',
      '3. Read before bed',
      '4. Call Gran weekly',
    ]);
    press(read, 'down', 'enter');
    expect(reports).toEqual([['walk', 'save', 'call', 'read']]);
    expect([...list().children].map((item) => item.textContent)).toEqual([
      '1. Walk every day',
      '2. Save for a bike',
      'Later',
      '3. Call Gran weekly',
      '4. Read before bed',
    ]);
  });

  it.each([
    { name: 'before the first row', before: 0, at: 0 },
    { name: 'past the last row', before: 4, at: -1 },
    { name: 'far past the last row', before: 9, at: -1 },
  ])('stands $name', ({ before, at }) => {
    render(<Held reports={[]} dividerBefore={before} />);
    const items = [...list().children].map((item) => item.textContent);
    expect(items.indexOf('Later')).toBe(at);
  });
});

// jsdom lays nothing out: give each row a height of 40 pixels, 50 apart, so the pointer drag
// has centres to find.
function layOut(): void {
  const rect = (top: number, height: number) =>
    ({
      top,
      bottom: top + height,
      left: 0,
      right: 400,
      width: 400,
      height,
      x: 0,
      y: top,
      toJSON: () => ({}),
    }) as DOMRect;
  vi.spyOn(Element.prototype, 'getBoundingClientRect').mockImplementation(function (this: Element) {
    if (this.matches('ul')) return rect(0, 50 * this.children.length);
    const row = this.closest('li');
    if (row?.parentElement == null) return rect(0, 0);
    return rect(50 * [...row.parentElement.children].indexOf(row), 40);
  });
}

describe('SortableList by pointer', () => {
  afterEach(() => {
    vi.restoreAllMocks();
  });

  // Presses at the middle of the element's row and moves to each height in turn.
  function drag(from: HTMLElement, ...ys: number[]): void {
    const { top, height } = from.getBoundingClientRect();
    act(() => {
      fireEvent.pointerDown(from, {
        isPrimary: true,
        button: 0,
        clientX: 10,
        clientY: top + height / 2,
      });
    });
    ys.forEach(move);
  }

  function move(y: number): void {
    act(() => {
      fireEvent.pointerMove(document, { isPrimary: true, clientX: 10, clientY: y });
    });
  }

  function release(y: number): void {
    act(() => {
      fireEvent.pointerUp(document, { isPrimary: true, clientX: 10, clientY: y });
    });
  }

  it('drops a row dragged by its grip onto the row with the closest centre', () => {
    layOut();
    const reports: string[][] = [];
    render(<Held reports={reports} />);
    drag(grip('Walk every day'), 30);
    // Over itself at first, which is no move to speak of.
    expect(said()).toBe('Picked up Walk every day. It is number 1 of 4.');
    move(120);
    expect(said()).toBe('Walk every day is now number 3 of 4.');
    release(120);
    expect(said()).toBe('Walk every day was dropped at number 3 of 4.');
    expect(reports).toEqual([['read', 'save', 'walk', 'call']]);
  });

  it.each([
    {
      name: 'a grip moved less than 6 pixels',
      from: () => grip('Read before bed'),
      ys: [75, 76],
      finish: () => {
        release(76);
      },
      last: '',
    },
    {
      name: 'the row outside its grip',
      from: () => screen.getByText('2. Read before bed'),
      ys: [80, 170],
      finish: () => {
        release(170);
      },
      last: '',
    },
    {
      name: 'a row let go over itself',
      from: () => grip('Read before bed'),
      ys: [80, 85],
      finish: () => {
        release(85);
      },
      last: 'Read before bed was dropped at number 2 of 4.',
    },
    {
      name: 'a drag cancelled with escape',
      from: () => grip('Read before bed'),
      ys: [80, 170],
      finish: () => {
        fireEvent.keyDown(document, { key: 'Escape', code: 'Escape' });
      },
      last: 'Moving was cancelled. Read before bed is back where it was.',
    },
  ])('leaves the order alone for $name', ({ from, ys, finish, last }) => {
    layOut();
    const reports: string[][] = [];
    render(<Held reports={reports} />);
    drag(from(), ...ys);
    act(finish);
    expect(said()).toBe(last);
    expect(reports).toEqual([]);
  });
});
