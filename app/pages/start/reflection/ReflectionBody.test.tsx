import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getState, setProfile, startFresh } from '../../../plan';
import { ReflectionBody } from './ReflectionBody';
import { missionExamples } from './questions';

const crisisPhrase = 'Some days I want to die, honestly.';

beforeEach(() => {
  const fresh = startFresh();
  if (!fresh.ok) throw new Error(fresh.error);
});

function show(props: Partial<Parameters<typeof ReflectionBody>[0]> = {}): void {
  render(<ReflectionBody nameError={false} {...props} />);
}

function field(id: string): HTMLInputElement | HTMLTextAreaElement {
  const found = document.getElementById(id);
  if (!(found instanceof HTMLInputElement || found instanceof HTMLTextAreaElement)) {
    throw new Error(`No field ${id}`);
  }
  return found;
}

function type(id: string, text: string): void {
  fireEvent.change(field(id), { target: { value: text } });
}

function plan() {
  return getState().data;
}

describe('answers go to the plan as they are typed', () => {
  it.each([
    ['the name', 'start-name-input', '  Sam ', () => plan().profile.name],
    ['a text question', 'start-r-01', '  Coffee, then a walk', () => plan().reflection['r-01']],
    ['a goal line', 'start-short-1', ' Walk more', () => plan().goalLines?.['short-1']],
    ['the mission', 'start-mission-input', ' To be kind', () => plan().profile.mission],
    ['the vision', 'start-vision-input', ' Rested', () => plan().profile.vision],
  ])('%s, leading spaces kept', (_, id, text, stored) => {
    show();
    type(id, text);
    expect(stored()).toBe(text);
    expect(field(id).value).toBe(text);
  });

  it('stores the picked mood and shows it picked', () => {
    show();
    const mood = screen.getByRole('radiogroup', { name: "Today's mood" });
    fireEvent.click(within(mood).getByRole('radio', { name: 'Good' }));
    expect(plan().reflection.mood).toBe(4);
    expect(within(mood).getByRole('radio', { name: 'Good' }).getAttribute('aria-checked')).toBe(
      'true',
    );
  });

  it('stores nothing for an untouched slider, and 0 for its middle stop', () => {
    show();
    type('start-r-01', 'Something');
    expect('r-02' in plan().reflection).toBe(false);
    const slider = screen.getByRole('radiogroup', {
      name: 'How full does my life feel right now?',
    });
    expect(
      within(slider)
        .getAllByRole('radio')
        .map((r) => r.getAttribute('aria-label')),
    ).toEqual([
      'Running on empty',
      'Leaning toward: Running on empty',
      'In between',
      'Leaning toward: Full in a good way',
      'Full in a good way',
    ]);
    fireEvent.click(within(slider).getByRole('radio', { name: 'In between' }));
    expect(plan().reflection['r-02']).toBe(0);
  });
});

describe('the name error', () => {
  const message = 'Add your name to continue. It is the only thing this step needs.';
  it.each([
    ['flag set, no name', true, '', true],
    ['flag set, only spaces', true, '   ', true],
    ['flag set, a name', true, 'Sam', false],
    ['flag clear, no name', false, '', false],
  ])('%s', (_, nameError, name, shown) => {
    setProfile({ name });
    show({ nameError });
    const input = field('start-name-input');
    expect(screen.queryByRole('alert')?.textContent ?? null).toBe(shown ? message : null);
    expect(input.getAttribute('aria-invalid')).toBe(String(shown));
  });

  it('goes away once a name is typed', () => {
    show({ nameError: true });
    expect(screen.getByRole('alert')).toBeTruthy();
    type('start-name-input', 'Sam');
    expect(screen.queryByRole('alert')).toBeNull();
    expect(field('start-name-input').getAttribute('aria-invalid')).toBe('false');
  });
});

describe('the skip row', () => {
  it('shows only inside the flow and skips', () => {
    const onSkip = vi.fn();
    const { unmount } = render(<ReflectionBody nameError={false} onSkip={onSkip} />);
    fireEvent.click(screen.getByRole('button', { name: 'Skip for now' }));
    expect(onSkip).toHaveBeenCalledTimes(1);
    unmount();
    show();
    expect(screen.queryByRole('button', { name: 'Skip for now' })).toBeNull();
  });
});

describe('goal-line fields', () => {
  function shown(stem: string): string[] {
    return screen
      .getAllByRole('textbox', { name: new RegExp(`^${stem} \\d$`) })
      .map((input) => input.id);
  }

  it('show one past the last filled line, from two to four', () => {
    show();
    expect(shown('Short-term goal')).toEqual(['start-short-1', 'start-short-2']);
    expect(shown('Long-term goal')).toEqual(['start-long-1', 'start-long-2']);

    type('start-short-2', 'Sleep more');
    expect(shown('Short-term goal')).toHaveLength(3);
    expect(shown('Long-term goal')).toHaveLength(2);

    type('start-short-3', 'Read');
    type('start-short-4', 'Stretch');
    expect(shown('Short-term goal')).toEqual([
      'start-short-1',
      'start-short-2',
      'start-short-3',
      'start-short-4',
    ]);

    type('start-short-4', '');
    type('start-short-3', '  ');
    expect(shown('Short-term goal')).toHaveLength(3);
  });

  it('carry their list, number, placeholder and length limit', () => {
    show();
    const input = screen.getByRole('textbox', { name: 'Long-term goal 2' });
    expect(input.id).toBe('start-long-2');
    expect(input.getAttribute('placeholder')).toBe('Finish my degree');
    expect(input.getAttribute('maxlength')).toBe('140');
  });
});

describe('the support card', () => {
  const card = () =>
    screen.queryAllByRole('note', { name: 'You do not have to carry this alone.' });

  it('shows under a worrying answer at once and goes when the words go', () => {
    show();
    type('start-r-10', crisisPhrase);
    const [shownCard] = card();
    expect(card()).toHaveLength(1);
    expect(field('start-r-10').parentElement?.contains(shownCard ?? null)).toBe(true);
    type('start-r-10', 'Some days are long, honestly.');
    expect(card()).toHaveLength(0);
  });

  it.each(['start-r-04', 'start-long-1', 'start-mission-input', 'start-vision-input'])(
    'shows under %s and only there',
    (id) => {
      show();
      type(id, 'I want to HURT MYSELF');
      expect(card()).toHaveLength(1);
      expect(
        field(id)
          .closest('li, .reflection-question')
          ?.contains(card()[0] ?? null),
      ).toBe(true);
    },
  );

  it('stays away from harmless answers', () => {
    show();
    type('start-r-10', 'Work has been heavy and I am tired.');
    type('start-mission-input', 'To die laughing at my own jokes, eventually.');
    expect(card()).toHaveLength(0);
  });
});

describe('mission examples', () => {
  function examples(): HTMLElement[] {
    const list = document.querySelector<HTMLElement>('.reflection-examples');
    if (list === null) throw new Error('No examples');
    return within(list).getAllByRole('button');
  }

  it('borrowing the third replaces the typed mission and marks it until it is edited', () => {
    show();
    type('start-mission-input', 'My own words');
    const third = examples()[2];
    if (third === undefined) throw new Error('No third example');
    fireEvent.click(third);
    const example = missionExamples[2] ?? '';
    expect(plan().profile.mission).toBe(example);
    expect(field('start-mission-input').value).toBe(example);
    expect(examples().map((button) => button.getAttribute('aria-pressed'))).toEqual([
      'false',
      'false',
      'true',
    ]);

    type('start-mission-input', example.slice(0, -1));
    expect(examples().map((button) => button.getAttribute('aria-pressed'))).toEqual([
      'false',
      'false',
      'false',
    ]);
  });

  it('cycle through four pages of three, then start over', () => {
    show();
    const seen: string[][] = [];
    for (let page = 0; page < 5; page += 1) {
      seen.push(examples().map((button) => button.textContent));
      fireEvent.click(screen.getByRole('button', { name: 'Show other examples' }));
    }
    expect(seen.slice(0, 4).flat()).toEqual(missionExamples);
    expect(seen[4]).toEqual(seen[0]);
  });

  it('start on the first page whenever the body is shown anew', () => {
    const { unmount } = render(<ReflectionBody nameError={false} />);
    fireEvent.click(screen.getByRole('button', { name: 'Show other examples' }));
    unmount();
    show();
    expect(examples()[0]?.textContent).toBe(missionExamples[0]);
  });
});

describe('vision chips', () => {
  it('put their text in the vision and show pressed while it matches', () => {
    show();
    const chip = screen.getByRole('button', { name: 'Calm about my money' });
    fireEvent.click(chip);
    expect(plan().profile.vision).toMatch(/^I know where my money goes/);
    expect(chip.getAttribute('aria-pressed')).toBe('true');
    act(() => {
      setProfile({ vision: `${plan().profile.vision} ` });
    });
    expect(chip.getAttribute('aria-pressed')).toBe('false');
  });
});
