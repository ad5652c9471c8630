import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  dismissToast,
  getState,
  setAssessment,
  setGoalLine,
  setPersonality,
  setProfile,
  setStyle,
} from '../../../plan';
import { emptyPlan, unwrap } from '../../home/testing';
import type { EditTarget } from '../targets';
import { ProfileBody } from './ProfileBody';

beforeEach(() => {
  emptyPlan();
  for (const { id } of getState().toasts) dismissToast(id);
});

function show(onEdit: (target: EditTarget) => void = () => undefined) {
  return render(<ProfileBody onEdit={onEdit} />);
}

function block(heading: string): HTMLElement {
  return screen.getByRole('region', { name: heading });
}

const healthyStatements = Array.from(
  { length: 10 },
  (_, index) => `s-h-${String(index + 1).padStart(2, '0')}`,
);

// A person who has answered a little of everything.
function fillPlan(): void {
  unwrap(
    setProfile({ name: '  ada Lovelace ', mission: '  To keep learning.  ', vision: 'Calm.' }),
  );
  unwrap(setStyle('earlyBird', -5));
  unwrap(setStyle('energizedByOthers', 10));
  // Everything agreed with but water (-5) and the phone (0).
  for (const id of healthyStatements) {
    const answer = id === 's-h-07' ? -5 : id === 's-h-10' ? 0 : 10;
    unwrap(setAssessment(id, answer));
  }
  unwrap(setGoalLine('short-2', '  Walk every morning '));
  unwrap(setGoalLine('short-1', '   '));
  unwrap(setGoalLine('long-3', 'Finish my degree'));
  // All four "A lot like me": two reversed, so the mean is 3.
  for (const n of [1, 2, 3, 4]) unwrap(setPersonality(`ipip-steady-${String(n)}`, 5));
  // Three of four: no result yet.
  for (const n of [1, 2, 3]) unwrap(setPersonality(`ipip-organized-${String(n)}`, 4));
}

describe('ProfileBody', () => {
  it('shows what to do next for every part of an empty profile and leaves the traits out', () => {
    show();
    const head = screen.getByRole('region', { name: 'About me' });
    expect(within(head).getByRole('heading', { name: 'Your name goes here' })).toBeTruthy();
    expect(within(head).getByText('M')).toBeTruthy();
    expect(within(head).queryByRole('img')).toBeNull();
    expect(
      within(head).getByText(
        'Answer the three style questions in Get to know me and your style shows up here in a sentence.',
      ),
    ).toBeTruthy();
    expect(within(head).getByRole('button', { name: 'Add a photo' })).toBeTruthy();
    expect(within(head).queryByRole('button', { name: 'Remove photo' })).toBeNull();
    expect(
      within(head).getByText(
        'A photo is optional. It is shrunk on this device and saved with your plan.',
      ),
    ).toBeTruthy();

    const empties: [string, string][] = [
      ['My Mission', 'No mission yet. One sentence is plenty, and there are examples to borrow.'],
      [
        'My Vision',
        'No vision yet. Picture the life you are working toward and say it in a sentence or two.',
      ],
      [
        'Focus on Me',
        'Rate the statements in Get to know me and the places with the most room to grow show up here.',
      ],
      [
        'Goals on my mind',
        'No goal lines yet. You can still borrow goals from example people in the next step.',
      ],
    ];
    for (const [heading, text] of empties) {
      expect(within(block(heading)).getByText(text)).toBeTruthy();
    }
    expect(screen.queryByText('What I notice about myself')).toBeNull();
  });

  it('reflects a filled plan, trimmed and grouped', () => {
    fillPlan();
    show();
    const head = screen.getByRole('region', { name: 'About me' });
    expect(within(head).getByRole('heading', { name: 'ada Lovelace' })).toBeTruthy();
    expect(within(head).getByText('A')).toBeTruthy();
    expect(within(head).getByText('More of a night owl. Recharges with people.')).toBeTruthy();

    expect(
      within(block('My Mission')).getByText('To keep learning.').closest('blockquote'),
    ).not.toBeNull();
    expect(within(block('My Vision')).getByText('Calm.')).toBeTruthy();

    const chips = within(block('Focus on Me'))
      .getAllByRole('listitem')
      .map((chip) => chip.textContent);
    expect(chips).toEqual(['Drinking water', 'Screen time', 'Moving my body']);
    expect(
      within(block('Focus on Me')).getByText(
        'The places you agreed with least in Get to know me. Good spots for a first goal.',
      ),
    ).toBeTruthy();

    const goals = block('Goals on my mind');
    const months = within(goals).getByRole('heading', { name: 'In the next few months' });
    const years = within(goals).getByRole('heading', { name: 'In the next few years' });
    expect(months.compareDocumentPosition(years) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    const groups = within(goals)
      .getAllByRole('list')
      .map((list) =>
        within(list)
          .getAllByRole('listitem')
          .map((item) => item.textContent),
      );
    expect(groups).toEqual([['Walk every morning'], ['Finish my degree']]);

    const traits = within(block('What I notice about myself')).getAllByRole('listitem');
    expect(traits.map((item) => item.textContent)).toEqual([
      'Steady under stress. Your mood moves sometimes, and you find your footing again.',
    ]);
    expect(within(traits[0] ?? document.body).getByText('Steady under stress.').tagName).toBe(
      'STRONG',
    );
  });

  it('leaves out a goal-line group with no lines', () => {
    unwrap(setGoalLine('long-1', 'See more of my old friends'));
    show();
    const goals = block('Goals on my mind');
    expect(within(goals).queryByRole('heading', { name: 'In the next few months' })).toBeNull();
    expect(within(goals).getByText('See more of my old friends')).toBeTruthy();
  });

  it('follows the plan while it is shown', () => {
    show();
    act(() => {
      unwrap(setProfile({ name: 'Grace' }));
      unwrap(setStyle('extrovert', 0));
    });
    expect(screen.getByRole('heading', { name: 'Grace' })).toBeTruthy();
    expect(screen.getByText('G')).toBeTruthy();
    expect(screen.getByText('Sometimes quiet, sometimes outgoing.')).toBeTruthy();
  });

  it.each([
    ['Edit name', 'name'],
    ['Edit style', 'style'],
    ['Edit my mission', 'mission'],
    ['Edit my vision', 'vision'],
    ['Edit my answers for Focus on Me', 'focus'],
    ['Edit my goal lines', 'goals'],
    ['Edit my answers to the deeper questions', 'deeper'],
  ] as const)('"%s" asks to edit %s', (name, target) => {
    fillPlan();
    const onEdit = vi.fn();
    show(onEdit);
    fireEvent.click(screen.getByRole('button', { name }));
    expect(onEdit).toHaveBeenCalledTimes(1);
    expect(onEdit).toHaveBeenCalledWith(target);
  });

  describe('with a photo', () => {
    const photo = 'data:image/jpeg;base64,/9j/4AAQSkZJRg==';

    it.each([
      ['  Ada ', 'Photo of Ada'],
      ['', 'My photo'],
    ])('describes the photo of %j as "%s"', (name, described) => {
      unwrap(setProfile({ name, photo }));
      show();
      const image = screen.getByRole('img', { name: described });
      expect(image.getAttribute('src')).toBe(photo);
      expect(screen.getByRole('button', { name: 'Change photo' })).toBeTruthy();
    });

    it('reads "Adding photo..." while a pick is read, and keeps the photo when it is refused', async () => {
      unwrap(setProfile({ photo }));
      const { container } = show();
      const input = container.querySelector<HTMLInputElement>('input[type="file"]');
      if (input === null) throw new Error('No file field');
      const notes = new File(['Walk every morning'], 'notes.txt', { type: 'text/plain' });
      act(() => {
        fireEvent.change(input, { target: { files: [notes] } });
      });
      const busy = screen.getByRole('button', { name: 'Adding photo...' });
      expect((busy as HTMLButtonElement).disabled).toBe(true);
      expect(await screen.findByRole('button', { name: 'Change photo' })).toBeTruthy();
      expect(getState().toasts.map((t) => [t.text, t.tone])).toEqual([
        ['That file could not be read as a picture. Try a JPEG or PNG.', 'plain'],
      ]);
      expect(getState().data.profile.photo).toBe(photo);
    });

    it('removes the photo and goes back to the initial', () => {
      unwrap(setProfile({ name: 'Ada', photo }));
      show();
      act(() => {
        fireEvent.click(screen.getByRole('button', { name: 'Remove photo' }));
      });
      expect(getState().data.profile.photo).toBeUndefined();
      expect(screen.queryByRole('img')).toBeNull();
      expect(screen.getByText('A')).toBeTruthy();
      expect(screen.getByRole('button', { name: 'Add a photo' })).toBeTruthy();
      expect(screen.queryByRole('button', { name: 'Remove photo' })).toBeNull();
    });
  });
});
