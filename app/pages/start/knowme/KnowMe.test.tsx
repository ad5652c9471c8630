import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import {
  completeOnboarding,
  getState,
  navigate,
  setPersonality,
  startFresh,
  usePlanStore,
} from '../../../plan';
import { editFromProfile, openSinglePage } from '../opening';
import { StartPage } from '../StartPage';
import { KnowMeBody } from './KnowMeBody';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  act(() => {
    startFresh();
  });
});

// The start page as the shell shows it, following the route.
function Shown() {
  const route = usePlanStore((state) => state.route);
  return route.name === 'start' ? <StartPage route={route} /> : <p>{route.name}</p>;
}

function group(name: string): HTMLElement {
  return screen.getByRole('radiogroup', { name });
}

describe('Get to know me', () => {
  it('writes each statement at once and counts the answered ones', () => {
    render(<KnowMeBody scorecards={['healthy']} withStyle={false} deeperOpen={false} />);
    expect(screen.getByText('0 of 10 answered')).toBeTruthy();
    const water = group('I drink plenty of water through the day');
    fireEvent.click(within(water).getByRole('radio', { name: 'Disagree' }));
    expect(getState().data.assessment['s-h-07']).toBe(-5);
    // By keyboard: the arrow keys walk the stops without choosing; a press chooses.
    const phone = group('I can put my phone down when I want to');
    const first = within(phone).getByRole('radio', { name: 'Strongly disagree' });
    first.focus();
    fireEvent.keyDown(first, { key: 'ArrowRight' });
    expect(getState().data.assessment['s-h-10']).toBeUndefined();
    fireEvent.click(document.activeElement as HTMLElement);
    expect(getState().data.assessment['s-h-10']).toBe(-5);
    expect(screen.getByText('2 of 10 answered')).toBeTruthy();
    expect(screen.queryByText('My style')).toBeNull();
    expect(screen.queryByText('Want to go deeper?')).toBeNull();
  });

  it('turns the style answers into the style sentence the plan keeps', () => {
    render(<KnowMeBody scorecards={['money', 'people']} withStyle deeperOpen={false} />);
    const headings = screen.getAllByRole('heading', { level: 2 }).map((h) => h.textContent);
    expect(headings).toEqual(['Money and Me', 'Me and People', 'My style']);
    const awake = group('When do I feel most awake and ready to go?');
    fireEvent.click(within(awake).getByRole('radio', { name: 'Leaning toward: Night owl' }));
    expect(getState().data.style.earlyBird).toBe(-5);
  });

  it('keeps the personality questions behind a disclosure that says how far along they are', () => {
    render(<KnowMeBody scorecards={['healthy']} withStyle deeperOpen={false} />);
    const disclosure = screen.getByRole('button', { name: /Want to go deeper\?/ });
    expect(disclosure.getAttribute('aria-expanded')).toBe('false');
    expect(disclosure.textContent).toContain('Optional. About three minutes.');
    expect(screen.queryByText('I am the life of the party')).toBeNull();
    fireEvent.click(disclosure);
    fireEvent.click(
      within(group('I am the life of the party')).getByRole('radio', { name: 'A lot like me' }),
    );
    expect(getState().data.personality['ipip-outgoing-1']).toBe(5);
    expect(disclosure.textContent).toContain('1 of 20 answered so far.');
    expect(screen.getByText('1 of 20 answered')).toBeTruthy();
  });
});

describe('the personality questions', () => {
  function answer(id: string, value: number): void {
    act(() => {
      setPersonality(id, value);
    });
  }

  it('shows a stored 4 on the stop that leans toward "A lot like me"', () => {
    answer('ipip-open-1', 4);
    render(<KnowMeBody scorecards={[]} withStyle deeperOpen />);
    const imagination = group('I have a vivid imagination');
    const checked = within(imagination).getByRole('radio', { checked: true });
    expect(checked.getAttribute('aria-label')).toBe('Leaning toward: A lot like me');
    fireEvent.click(
      within(imagination).getByRole('radio', { name: 'Leaning toward: Not like me' }),
    );
    expect(getState().data.personality['ipip-open-1']).toBe(2);
  });

  it('gives a trait its bar and words only once all four of its statements are answered', () => {
    render(<KnowMeBody scorecards={[]} withStyle deeperOpen />);
    const results = () => screen.getByRole('region', { name: 'What I notice about myself' });
    expect(within(results()).getByText(/Your five traits appear here as you answer/)).toBeTruthy();
    answer('ipip-organized-1', 5);
    answer('ipip-organized-2', 1);
    answer('ipip-organized-3', 5);
    const organized = () => within(results()).getByText('Organized').closest('li');
    expect(organized()?.textContent).toContain('3 of 4 answered so far.');
    answer('ipip-organized-4', 1);
    expect(organized()?.textContent).toContain(
      'You like order and tend to get things done right away.',
    );
    expect(within(results()).getByRole('img').getAttribute('aria-label')).toBe(
      'Between "Keeps it loose" and "Likes order": closer to the second',
    );
    // Two of the four are reverse-keyed, so agreeing with all four is the middle.
    for (const n of [1, 2, 3, 4]) answer(`ipip-steady-${String(n)}`, 5);
    expect(within(results()).getByText('Steady under stress').closest('li')?.textContent).toContain(
      'Your mood moves sometimes, and you find your footing again.',
    );
    expect(screen.queryByText(/Your five traits appear here/)).toBeNull();
  });
});

describe('the pages opened on their own', () => {
  it('leads back to the profile when opened from it, at the answer it was sent to', () => {
    const frames: FrameRequestCallback[] = [];
    vi.spyOn(window, 'requestAnimationFrame').mockImplementation((callback) => {
      frames.push(callback);
      return frames.length;
    });
    act(() => {
      editFromProfile('style');
    });
    render(<Shown />);
    expect(screen.getByRole('heading', { level: 1, name: 'Get to know me' })).toBeTruthy();
    act(() => {
      for (const frame of frames) frame(0);
    });
    const awake = group('When do I feel most awake and ready to go?');
    expect(document.activeElement?.closest('#start-style')).not.toBeNull();
    expect(awake.contains(document.activeElement)).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Back to my profile' }));
    expect(getState().route).toEqual({ name: 'start', id: 'profile' });
  });

  it('opens the personality questions when sent to the deeper answers', () => {
    act(() => {
      editFromProfile('deeper');
    });
    render(<Shown />);
    const disclosure = screen.getByRole('button', { name: /Want to go deeper\?/ });
    expect(disclosure.getAttribute('aria-expanded')).toBe('true');
  });

  it('leads back to the hub, by Back and by Done, when opened from it', () => {
    for (const control of ['Back to Getting Started', 'Done']) {
      act(() => {
        openSinglePage('personality');
      });
      const { unmount } = render(<Shown />);
      expect(screen.getByRole('heading', { level: 1, name: 'Want to go deeper?' })).toBeTruthy();
      expect(screen.getByRole('group', { name: 'Page controls' }).textContent).toContain(
        'Saved as you go',
      );
      fireEvent.click(screen.getByRole('button', { name: control }));
      expect(getState().route).toEqual({ name: 'start' });
      unmount();
    }
  });

  it('lists the pages about the person on the hub, with how far the deeper questions are', () => {
    act(() => {
      completeOnboarding();
      navigate('start');
      setPersonality('ipip-open-1', 3);
    });
    render(<Shown />);
    expect(screen.getByText('1 of 20 answered. Pick up where you left off.')).toBeTruthy();
    fireEvent.click(screen.getByRole('button', { name: /For My Eyes Only/ }));
    expect(getState().route).toEqual({ name: 'start', id: 'reflection' });
  });
});
