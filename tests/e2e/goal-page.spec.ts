import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';
import { axeViolations } from './support';

// A goal's own page on the example plan for Tuesday 2025-03-04: reached from Home, checked in
// from, changed through its dialogs and panels, and looked at in both arrangements.
const today = '2025-03-04';
const shots = process.env.TOVRIKA_E2E_SHOTS ?? fileURLToPath(new URL('../../build', import.meta.url));
const examplePlan: unknown = JSON.parse(
  readFileSync(
    fileURLToPath(
      new URL('../../core/tests/fixtures/example-plan-2025-03-04.json', import.meta.url),
    ),
    'utf8',
  ),
);

interface PlanData {
  goals: { id: string; name: string; state: string; endDate: string }[];
  measures: { id: string; goalId: string; label: string; target: number; role: string }[];
  checkIns: { measureId: string; date: string; value: number }[];
  actions: { goalId: string; text: string; doneDates: string[]; done: boolean }[];
  journal: { goalId?: string; text: string }[];
  points: { reason: string; amount: number }[];
}

interface StoreHandle {
  getState: () => { data: PlanData };
  actions: { replaceAll: (plan: unknown) => unknown };
}

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

test.beforeEach(async ({ context }) => {
  await context.addInitScript((day) => {
    const first = sessionStorage.getItem('goal-page-e2e-loaded') === null;
    sessionStorage.setItem('goal-page-e2e-loaded', '1');
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
      today: day,
      fresh: first,
      expose: true,
    };
  }, today);
});

// The example plan, made the person's own so that what the test changes is kept.
async function openExample(page: Page, address = 'home'): Promise<void> {
  await page.goto(`index.html#${address}`);
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await page.evaluate((plan) => {
    (window.__TOVRIKA_STORE__ as StoreHandle).actions.replaceAll({
      ...(plan as object),
      isSample: false,
    });
  }, examplePlan);
}

function planOf(page: Page): Promise<PlanData> {
  return page.evaluate(() => (window.__TOVRIKA_STORE__ as StoreHandle).getState().data);
}

async function openGoal(page: Page, id: string): Promise<void> {
  await page.evaluate((id) => {
    window.location.hash = `goal.${id}`;
  }, id);
  await expect(page.getByRole('region', { name: 'Am I on pace?' })).toBeVisible();
}

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`a goal page, ${name}, ${scheme}: whole and accessible`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme: scheme });
    await openExample(page);
    await openGoal(page, 'sg-exercise');
    await expect(page.getByRole('heading', { level: 1, name: 'Get regular exercise' })).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-goal-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}
