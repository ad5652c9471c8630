import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { getState, navigate, usePlanStore } from '../../../plan';
import { buildExamplePlan } from '../../../storage/startup';
import { StartPage } from '../StartPage';

beforeEach(() => {
  vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
  act(() => {
    buildExamplePlan(true);
    navigate('start');
  });
});

// The start page as the shell shows it, following the route.
function Shown() {
  const route = usePlanStore((state) => state.route);
  return route.name === 'start' ? <StartPage route={route} /> : <p>{route.name}</p>;
}

describe('the welcome over the example plan', () => {
  it('says what the app is for and lists the five steps and the four scorecards', () => {
    render(<Shown />);
    expect(getState().data.isSample).toBe(true);
    expect(
      screen.getByRole('heading', { level: 1, name: 'Make a plan that is yours' }),
    ).toBeTruthy();
    expect(
      screen.getByText(
        'About ten minutes. Your answers are saved as you go, so you can stop and come back.',
      ),
    ).toBeTruthy();
    expect(
      screen.getByText("Jordan's example plan is made up. Starting your own plan replaces it."),
    ).toBeTruthy();
    const steps = screen.getByRole('region', { name: 'Five steps to a working dashboard' });
    const [stepList] = within(steps).getAllByRole('list');
    if (stepList === undefined) throw new Error('No list of steps');
    const items = within(stepList).getAllByRole('listitem');
    expect(items.map((item) => item.textContent)).toEqual([
      '1. For My Eyes OnlyA private look at where you are today.',
      '2. Get to know meTen quick statements about your health and habits.',
      '3. My profileSee yourself reflected back in a few lines.',
      '4. Borrow goalsKeep the goals you like from three example people.',
      '5. Choose and rankPut what matters most first. Your dashboard opens.',
    ]);
    expect(within(steps).getByText('You start with Healthy Me.').tagName).toBe('STRONG');
    const chips = within(within(steps).getByRole('list', { name: 'Scorecards' })).getAllByRole(
      'listitem',
    );
    expect(chips.map((chip) => chip.textContent)).toEqual([
      'Healthy Me',
      'Me and People',
      'Money and Me',
      'A Better Me',
    ]);
  });

  it('"Keep exploring the example" goes Home with the example kept', () => {
    render(<Shown />);
    fireEvent.click(screen.getByRole('button', { name: 'Keep exploring the example' }));
    expect(getState().route).toEqual({ name: 'home' });
    expect(getState().data.isSample).toBe(true);
  });

  it('"Start my own plan" replaces the example with an empty plan, at the top of the page', () => {
    render(<Shown />);
    const scrolled = vi.spyOn(window, 'scrollTo').mockImplementation(() => undefined);
    scrolled.mockClear();
    act(() => {
      fireEvent.click(screen.getByRole('button', { name: 'Start my own plan' }));
    });
    const plan = getState().data;
    expect(plan.isSample).toBe(false);
    expect(plan.goals).toEqual([]);
    expect(plan.profile.onboardingDone).toBe(false);
    expect(getState().route).toEqual({ name: 'start' });
    expect(scrolled).toHaveBeenCalledWith(0, 0);
    expect(screen.queryByRole('heading', { name: 'Make a plan that is yours' })).toBeNull();
  });
});
