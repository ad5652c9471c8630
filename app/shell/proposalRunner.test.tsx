import { act, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { call } from '../core';
import { checkIn, getState, navigate, raiseProposals, setProfile, type Proposal } from '../plan';
import { resetStorageLayer } from '../storage/state';
import { startUp } from '../storage/startup';
import { setStorageStatus } from '../storage/status';
import { installStorageDouble, planWith } from '../storage/testing';
import { proposalWaitMs, useProposalRunner } from './proposalRunner';

const nudge: Proposal = {
  id: 'p-nudge',
  kind: 'checkInNudge',
  title: 'Check in on your sleep',
  reason: 'Nothing this week yet.',
  key: 'nudge:sg-sleep',
  state: 'waiting',
  createdAt: Date.now(),
  options: [{ id: 'o1', label: 'Later', change: { type: 'none' } }],
};

let engine: ReturnType<typeof vi.fn<() => unknown>>;

function Runner() {
  useProposalRunner(engine);
  return null;
}

beforeEach(() => {
  vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout'] });
  installStorageDouble();
  history.replaceState(null, '', '#plans');
  engine = vi.fn<() => unknown>(() => raiseProposals([nudge]));
});

afterEach(() => {
  resetStorageLayer();
  vi.useRealTimers();
  call('dates.setTodayOverride', { date: null });
});

const wait = (ms: number) => {
  act(() => {
    vi.advanceTimersByTime(ms);
  });
};

describe('the proposal runner', () => {
  it('runs 400 ms after the last change and puts its proposals in the plan', () => {
    startUp({ today: '2025-03-04' });
    render(<Runner />);
    wait(proposalWaitMs);
    expect(engine).toHaveBeenCalledTimes(1);
    expect(getState().data.proposals.map((p) => p.key)).toEqual(['nudge:sg-sleep']);
    // A check-in, and another one 300 ms later: one run, 400 ms after the second.
    const measure = getState().data.measures[0]?.id ?? '';
    act(() => {
      checkIn(measure, 1);
    });
    wait(300);
    act(() => {
      checkIn(measure, 2);
    });
    wait(proposalWaitMs - 1);
    expect(engine).toHaveBeenCalledTimes(1);
    wait(1);
    expect(engine).toHaveBeenCalledTimes(2);
    // The same proposal again is not a second one.
    expect(getState().data.proposals).toHaveLength(1);
  });

  it('waits while the person is choosing which plan to keep', () => {
    startUp({ today: '2025-03-04' });
    const here = getState().data;
    act(() => {
      setStorageStatus({
        choice: { reason: 'seed', other: planWith({ lineage: 5 }), here, pick: () => undefined },
      });
    });
    render(<Runner />);
    wait(proposalWaitMs * 3);
    expect(engine).not.toHaveBeenCalled();
    act(() => {
      setStorageStatus({ choice: null });
    });
    wait(proposalWaitMs);
    expect(engine).toHaveBeenCalledTimes(1);
  });

  it('does not run on a new plan until Getting Started is done', () => {
    startUp({ fresh: true });
    render(<Runner />);
    act(() => {
      setProfile({ name: 'Sam' });
    });
    wait(proposalWaitMs * 3);
    expect(engine).not.toHaveBeenCalled();
    act(() => {
      setProfile({ onboardingDone: true });
    });
    wait(proposalWaitMs);
    expect(engine).toHaveBeenCalledTimes(1);
  });

  it('waits on the welcome of the example plan and runs once the person leaves it', () => {
    startUp({ today: '2025-03-04' });
    expect(getState().data.isSample).toBe(true);
    act(() => {
      navigate('start');
    });
    render(<Runner />);
    wait(proposalWaitMs * 3);
    expect(engine).not.toHaveBeenCalled();
    act(() => {
      navigate('home');
    });
    wait(proposalWaitMs);
    expect(engine).toHaveBeenCalledTimes(1);
  });
});
