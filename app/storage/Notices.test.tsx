import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { dismissToast, getState, navigate, replaceAll, setProfile } from '../plan';
import { ChoiceDialog } from './ChoiceDialog';
import { planKey, setAsideKey } from './keys';
import { ExamplePlanNotice, StorageNotices } from './Notices';
import { resetStorageLayer } from './state';
import { setStorageStatus } from './status';
import { buildExamplePlan, startUp } from './startup';
import { installStorageDouble, planWith, type StorageDouble } from './testing';

let storage: StorageDouble;
type Invoke = (command: string, args: Record<string, string>) => Promise<unknown>;
let invoke: ReturnType<typeof vi.fn<Invoke>>;
const saved = planWith({ lineage: 1_000, name: 'Sam', updatedAt: 5_000 });

beforeEach(() => {
  for (const { id } of getState().toasts) dismissToast(id);
  storage = installStorageDouble();
  history.replaceState(null, '', '#');
  invoke = vi.fn<Invoke>(() => Promise.resolve('/home/sam/Downloads/file'));
  window.__TOVRIKA_BRIDGE__ = { invoke };
});

afterEach(() => {
  cleanup();
  resetStorageLayer();
  delete window.__TOVRIKA_BRIDGE__;
});

const toasts = () => getState().toasts.map((t) => [t.text, t.tone]);

async function press(name: string): Promise<void> {
  await act(async () => {
    fireEvent.click(screen.getByRole('button', { name }));
    await Promise.resolve();
  });
}

describe('the storage notices', () => {
  it('a refused write raises the alert, whose button saves the plan on screen', async () => {
    storage.values.set(planKey, JSON.stringify(saved));
    startUp({});
    render(<StorageNotices />);
    expect(screen.queryByRole('alert')).toBeNull();
    storage.refuse = true;
    act(() => {
      setProfile({ name: 'Sam, unsaved' });
      window.dispatchEvent(new Event('pagehide'));
    });
    expect(screen.getByRole('alert').textContent).toBe(
      'This browser would not keep your plan. Its storage may be full or set to block saved data. Save a copy as a file so nothing is lost.Export everything (JSON)',
    );
    await press('Export everything (JSON)');
    const [command, args] = invoke.mock.calls[0] ?? ['', {}];
    expect(command).toBe('save_to_downloads');
    expect(args.filename).toBe('tovrika-plan.json');
    expect(JSON.parse(args.contents ?? '')).toMatchObject({ profile: { name: 'Sam, unsaved' } });
    expect(args.contents).toContain('\n  "');
    expect(toasts()).toContainEqual(['Saved as a file', 'good']);
  });

  it.each([
    ['saved', () => Promise.resolve('path'), ['Saved as a file', 'good']],
    ['refused', () => Promise.reject(new Error('no')), ['No file was saved', 'plain']],
  ])('the set-aside notice saves the text unchanged (%s)', async (_, answer, toast) => {
    invoke.mockImplementation(answer);
    storage.values.set(planKey, '{"schema":2}');
    startUp({});
    render(<StorageNotices />);
    await press('Save it as a file');
    expect(invoke).toHaveBeenCalledWith('save_to_downloads', {
      filename: 'tovrika-set-aside.json',
      contents: '{"schema":2}',
    });
    expect(toasts()).toContainEqual(toast);
  });

  it('still saves the text found at start when its stored copy has since gone', async () => {
    storage.values.set(planKey, '{"schema":2}');
    startUp({});
    storage.values.delete(setAsideKey);
    render(<StorageNotices />);
    await press('Save it as a file');
    expect(invoke).toHaveBeenCalledWith('save_to_downloads', {
      filename: 'tovrika-set-aside.json',
      contents: '{"schema":2}',
    });
  });
});

describe('the example-plan notice', () => {
  it.each([
    ['brings the saved plan back and goes Home', true, 'Sam', null],
    [
      'says so when the saved plan has gone',
      false,
      'Jordan',
      'Your saved plan could not be reached just now',
    ],
  ])('%s', async (_, stillStored, shown, toast) => {
    storage.values.set(planKey, JSON.stringify(saved));
    history.replaceState(null, '', '#settings');
    startUp({});
    // The person loads the example plan from Settings.
    act(() => {
      replaceAll(buildExamplePlan());
    });
    render(<ExamplePlanNotice />);
    expect(screen.getByRole('status').textContent).toBe(
      'You are looking at the example plan. Your own plan is still saved.Back to my plan',
    );
    if (!stillStored) storage.values.delete(planKey);
    await press('Back to my plan');
    expect(getState().data.profile.name).toBe(shown);
    expect(getState().route.name).toBe(stillStored ? 'home' : 'settings');
    const missing = 'Your saved plan could not be reached just now';
    expect(toasts().filter(([text]) => text === missing)).toHaveLength(toast === null ? 0 : 1);
  });

  it.each([
    ['home', 'This is an example plan. Jordan is made up. Look around, then make it yours.'],
    ['start', null],
  ] as const)('without a saved plan, on %s, shows %s', (page, text) => {
    startUp({});
    act(() => {
      navigate(page);
    });
    render(<ExamplePlanNotice />);
    expect(screen.queryByRole('status')?.textContent ?? null).toBe(
      text === null ? null : `${text}Start my own plan`,
    );
  });
});

describe('the choice dialog', () => {
  it('shows both plans of the start-new question and answers with the side picked', async () => {
    const pick = vi.fn();
    const here = planWith({ lineage: 2_000 });
    const other = {
      ...saved,
      checkIns: [{ id: 'c1', measureId: 'm1', date: '2026-03-02', value: 1, at: 1 }],
    };
    render(<ChoiceDialog />);
    act(() => {
      setStorageStatus({ choice: { reason: 'startNew', other, here, pick } });
    });
    const dialog = screen.getByRole('alertdialog', { name: 'You already have a saved plan' });
    expect(dialog.textContent).toContain('A new plan replaces it once the new plan has something');
    const [mine, fresh] = screen.getAllByRole('region');
    expect(mine?.textContent).toContain('My saved planSam0 goals, 1 check-in, 0 journal entries');
    expect(fresh?.textContent).toContain('A new planNothing in it yet');
    expect(screen.getAllByRole('button', { name: 'Save this one as a file' })).toHaveLength(1);
    await press('Start a new plan');
    expect(pick).toHaveBeenCalledWith('here');
  });
});
