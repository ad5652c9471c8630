import { act, fireEvent, render, screen, within } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { startFresh, toast } from '../plan';
import type { ScorecardId } from '../core/plan-types';
import { AgreeScale } from './AgreeScale';
import { CheckBox } from './CheckBox';
import { ConfirmTwiceButton } from './ConfirmTwiceButton';
import { FacePicker } from './FacePicker';
import { ScorecardChips } from './ScorecardChips';
import { Segmented } from './Segmented';
import { StepDots } from './StepDots';
import { Stepper } from './Stepper';
import { Toasts } from './Toasts';

afterEach(() => {
  vi.useRealTimers();
});

describe('Stepper', () => {
  // Holds the value as a screen would, and notes every report.
  function Held({ start, reports }: { start: number; reports: number[] }) {
    const [value, setValue] = useState(start);
    return (
      <Stepper
        value={value}
        min={0}
        max={10}
        label="days"
        unit="days"
        onChange={(n) => {
          reports.push(n);
          setValue(n);
        }}
      />
    );
  }

  it.each([
    { name: 'more at the maximum', start: 10, act: 'More days', reported: 10 },
    { name: 'less at the minimum', start: 0, act: 'Less days', reported: 0 },
    { name: 'more in between', start: 4, act: 'More days', reported: 5 },
  ])('reports within its bounds: $name', ({ start, act: button, reported }) => {
    const reports: number[] = [];
    render(<Held start={start} reports={reports} />);
    fireEvent.click(screen.getByRole('button', { name: button }));
    expect(reports).toEqual([reported]);
  });

  it('clamps a typed number and shows what it became', () => {
    const reports: number[] = [];
    render(<Held start={10} reports={reports} />);
    const field = screen.getByRole<HTMLInputElement>('textbox', { name: 'days' });
    fireEvent.change(field, { target: { value: '25' } });
    expect(reports).toEqual([10]);
    expect(field.value).toBe('10');
  });

  it('lets a number be typed by way of an empty field or a trailing point', () => {
    const reports: number[] = [];
    render(<Held start={3} reports={reports} />);
    const field = screen.getByRole<HTMLInputElement>('textbox', { name: 'days' });
    fireEvent.change(field, { target: { value: '' } });
    expect(field.value).toBe('');
    fireEvent.change(field, { target: { value: '7.' } });
    expect(field.value).toBe('7.');
    fireEvent.change(field, { target: { value: '7.5' } });
    expect(reports).toEqual([7, 7.5]);
    fireEvent.blur(field);
    expect(field.value).toBe('7.5');
  });

  it('shows 0 for a value that is not a number, and steps from there', () => {
    const onChange = vi.fn();
    render(<Stepper value={Number.NaN} onChange={onChange} label="glasses" step={2} />);
    expect(screen.getByRole<HTMLInputElement>('textbox', { name: 'glasses' }).value).toBe('0');
    fireEvent.click(screen.getByRole('button', { name: 'More glasses' }));
    expect(onChange).toHaveBeenCalledWith(2);
  });
});

describe('ScorecardChips', () => {
  beforeEach(() => {
    startFresh();
  });

  function Held({ start, max }: { start: ScorecardId[]; max: number }) {
    const [value, setValue] = useState(start);
    return <ScorecardChips value={value} onChange={setValue} max={max} />;
  }

  function chips(): HTMLElement[] {
    return within(screen.getByRole('group', { name: 'Scorecards' })).getAllByRole('button');
  }

  function pressed(): string[] {
    return chips()
      .filter((chip) => chip.getAttribute('aria-pressed') === 'true')
      .map((chip) => chip.textContent);
  }

  it('shows the four scorecards in their order and keeps to the maximum', () => {
    render(<Held start={['healthy', 'money']} max={2} />);
    const [healthy, people, money] = chips();
    expect(chips()).toHaveLength(4);
    const before = pressed();
    expect(before).toEqual([healthy?.textContent, money?.textContent]);

    if (people) fireEvent.click(people);
    expect(pressed()).toEqual(before);

    if (healthy) fireEvent.click(healthy);
    expect(pressed()).toEqual([money?.textContent]);
    if (people) fireEvent.click(people);
    expect(pressed()).toEqual([people?.textContent, money?.textContent]);
  });
});

describe('ConfirmTwiceButton', () => {
  it('goes back to its first label when left alone', () => {
    vi.useFakeTimers();
    const onConfirm = vi.fn();
    render(
      <ConfirmTwiceButton
        label="Start over"
        confirmLabel="Yes, clear my plan"
        onConfirm={onConfirm}
      />,
    );
    fireEvent.click(screen.getByRole('button', { name: 'Start over' }));
    expect(screen.getByRole('button').textContent).toBe('Yes, clear my plan');
    act(() => {
      vi.advanceTimersByTime(5000);
    });
    expect(screen.getByRole('button').textContent).toBe('Start over');
    expect(onConfirm).not.toHaveBeenCalled();
  });

  it('acts once on two quick presses and starts again from the first label', () => {
    vi.useFakeTimers();
    const onConfirm = vi.fn();
    render(<ConfirmTwiceButton label="Remove" confirmLabel="Yes, remove" onConfirm={onConfirm} />);
    const button = screen.getByRole('button');
    fireEvent.click(button);
    act(() => {
      vi.advanceTimersByTime(3000);
    });
    fireEvent.click(button);
    expect(onConfirm).toHaveBeenCalledTimes(1);
    expect(button.textContent).toBe('Remove');
    // The first press's timer is gone: a new first press gets its own full window.
    fireEvent.click(button);
    act(() => {
      vi.advanceTimersByTime(3500);
    });
    expect(button.textContent).toBe('Yes, remove');
  });
});

describe('AgreeScale', () => {
  it.each([
    {
      ends: undefined,
      labels: ['Strongly disagree', 'Disagree', 'In between', 'Agree', 'Strongly agree'],
      titled: true,
    },
    {
      ends: ['I plan ahead', 'I go with the flow'] as const,
      labels: [
        'I plan ahead',
        'Leaning toward: I plan ahead',
        'In between',
        'Leaning toward: I go with the flow',
        'I go with the flow',
      ],
      titled: false,
    },
  ])('names its five stops ($labels.0 … $labels.4)', ({ ends, labels, titled }) => {
    const onChange = vi.fn();
    render(
      <AgreeScale value={5} onChange={onChange} label="I like lists" {...(ends ? { ends } : {})} />,
    );
    const stops = within(screen.getByRole('radiogroup', { name: 'I like lists' })).getAllByRole(
      'radio',
    );
    expect(stops.map((s) => s.getAttribute('aria-label'))).toEqual(labels);
    expect(stops.map((s) => s.getAttribute('title') !== null)).toEqual(labels.map(() => titled));
    expect(stops.map((s) => s.getAttribute('aria-checked'))).toEqual([
      'false',
      'false',
      'false',
      'true',
      'false',
    ]);
    stops.forEach((stop) => {
      fireEvent.click(stop);
    });
    expect(onChange.mock.calls.map(([v]: unknown[]) => v)).toEqual([-10, -5, 0, 5, 10]);
  });
});

describe('FacePicker', () => {
  it('offers five faces from 1 to 5 with their words', () => {
    const onChange = vi.fn();
    render(<FacePicker value={2} onChange={onChange} label="How was sleep" />);
    const group = screen.getByRole('radiogroup', { name: 'How was sleep' });
    const faces = within(group).getAllByRole('radio');
    expect(faces.map((f) => f.getAttribute('aria-label'))).toEqual([
      'Rough',
      'Low',
      'Okay',
      'Good',
      'Great',
    ]);
    expect(screen.getByRole('radio', { name: 'Low' }).getAttribute('aria-checked')).toBe('true');
    fireEvent.click(screen.getByRole('radio', { name: 'Great' }));
    expect(onChange).toHaveBeenCalledWith(5);
  });

  it('takes the caller’s own words', () => {
    const words = ['Awful', 'Meh', 'Fine', 'Nice', 'Wonderful'];
    render(<FacePicker value={null} onChange={vi.fn()} label="Mood" words={words} />);
    expect(screen.getAllByRole('radio').map((f) => f.getAttribute('aria-label'))).toEqual(words);
  });
});

describe('small controls', () => {
  it('a check box reports the value it would take', () => {
    const onChange = vi.fn();
    render(<CheckBox checked onChange={onChange} label="Done" />);
    const box = screen.getByRole('checkbox', { name: 'Done' });
    expect(box.getAttribute('aria-checked')).toBe('true');
    fireEvent.click(box);
    expect(onChange).toHaveBeenCalledWith(false);
  });

  it('a segmented choice marks the chosen option and reports a press', () => {
    const onChange = vi.fn();
    const options = [
      { value: 'today', label: 'Today' },
      { value: 'other', label: 'Another day' },
    ] as const;
    render(<Segmented label="Which day" options={options} value="today" onChange={onChange} />);
    const group = screen.getByRole('group', { name: 'Which day' });
    expect(within(group).getByRole('button', { name: 'Today' }).getAttribute('aria-pressed')).toBe(
      'true',
    );
    fireEvent.click(within(group).getByRole('button', { name: 'Another day' }));
    expect(onChange).toHaveBeenCalledWith('other');
  });

  it('step dots mark the steps done, the current one and the rest', () => {
    render(<StepDots current={1} total={3} labels={['Name', 'Why', 'Check']} />);
    const list = screen.getByRole('list', { name: 'Step 2 of 3' });
    const items = within(list).getAllByRole('listitem');
    expect(items.map((item) => item.getAttribute('aria-current'))).toEqual([null, 'step', null]);
    expect(items[0]?.textContent).toContain('done');
    expect(items[1]?.textContent).not.toContain('done');
    expect(items[2]?.textContent).toContain('3');
  });
});

describe('Toasts', () => {
  it('lists the toasts, a good one with a check mark, each gone after its time', () => {
    vi.useFakeTimers();
    render(<Toasts />);
    act(() => {
      toast('Saved as a file', 'good');
    });
    act(() => {
      vi.advanceTimersByTime(1000);
      toast('No file was saved');
    });
    const region = screen.getByRole('status');
    expect(region.getAttribute('aria-live')).toBe('polite');
    const [good, plain] = Array.from(region.children);
    expect(good?.textContent).toBe('Saved as a file');
    expect(good?.querySelector('svg')).not.toBeNull();
    expect(plain?.querySelector('svg')).toBeNull();

    act(() => {
      vi.advanceTimersByTime(2800);
    });
    expect(region.textContent).toBe('No file was saved');
    act(() => {
      vi.advanceTimersByTime(1000);
    });
    expect(region.textContent).toBe('');
  });
});
