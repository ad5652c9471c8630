import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// Getting Started: the welcome over the example plan and the hub of a plan past its first run.
const today = '2025-03-04';
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';
const examplePlan = JSON.parse(
  readFileSync(
    fileURLToPath(
      new URL('../../core/tests/fixtures/example-plan-2025-03-04.json', import.meta.url),
    ),
    'utf8',
  ),
) as { isSample: boolean; profile: object; goals: { scorecardId: string; state: string }[] };

// Jordan's plan made the person's own, with only Healthy Me set up and one of its goals
// waiting in Later.
const oneSetUp = {
  ...examplePlan,
  isSample: false,
  profile: { ...examplePlan.profile, onboardingDone: true, scorecardsSetUp: ['healthy'] },
  goals: examplePlan.goals.map((goal, i) =>
    i === examplePlan.goals.findIndex((g) => g.scorecardId === 'healthy')
      ? { ...goal, state: 'later' }
      : goal,
  ),
};

interface StoreHandle {
  actions: { replaceAll: (plan: unknown) => { ok: boolean } };
  getState: () => { data: { isSample: boolean; goals: unknown[] } };
}

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

// Only the first load of a test starts fresh; a reload reads what was saved.
test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'hub-e2e-loaded', today);
});

async function openStartWith(page: Page, plan: unknown): Promise<void> {
  await page.goto('index.html#start');
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  const taken = await page.evaluate(
    (plan) => (window.__TOVRIKA_STORE__ as StoreHandle).actions.replaceAll(plan).ok,
    plan,
  );
  expect(taken).toBe(true);
}

function planOnScreen(page: Page) {
  return page.evaluate(() => {
    const { data } = (window.__TOVRIKA_STORE__ as StoreHandle).getState();
    return { isSample: data.isSample, goals: data.goals.length };
  });
}

test("the welcome leads on through the example or to a plan of one's own", async ({ page }) => {
  await openStartWith(page, examplePlan);
  await expect(
    page.getByRole('heading', { level: 1, name: 'Make a plan that is yours' }),
  ).toBeVisible();
  await expect(page.getByText('You start with Healthy Me.')).toBeVisible();

  await page.getByRole('button', { name: 'Keep exploring the example' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Hello, Jordan' })).toBeVisible();
  expect(await planOnScreen(page)).toEqual({ isSample: true, goals: 12 });

  await page.evaluate(() => {
    location.hash = '#start';
  });
  await page.getByRole('button', { name: 'Start my own plan' }).click();
  // The example is gone; an empty plan of one's own starts its first run.
  await expect(page.getByRole('heading', { level: 1, name: 'For My Eyes Only' })).toBeVisible();
  expect(await planOnScreen(page)).toEqual({ isSample: false, goals: 0 });
  expect(await page.evaluate(() => window.scrollY)).toBe(0);
});

test('the hub sets up the next scorecard and opens the one set up', async ({ page }) => {
  await openStartWith(page, oneSetUp);
  await expect(
    page.getByText(
      'Your plan is up and running, Jordan. Add the other scorecards when you are ready. Each one takes about five minutes.',
    ),
  ).toBeVisible();
  const progress = page.getByRole('region', { name: 'Setup progress' });
  await expect(progress.getByRole('img', { name: '1 of 4 scorecards set up' })).toHaveText('1/4');
  const healthy = page.getByRole('article', { name: 'Healthy Me' });
  await expect(healthy.getByText('Ready')).toBeVisible();
  await expect(healthy.getByText('2 active goals, 1 in Later')).toBeVisible();
  await expect(
    page
      .getByRole('article', { name: 'Money and Me' })
      .getByText(/You already have 3 goals here\./),
  ).toBeVisible();

  await healthy.getByRole('button', { name: 'Add a goal to Healthy Me' }).click();
  await expect(page).toHaveURL(/#newGoal\.healthy$/);
  await page.goBack();
  await page.getByRole('button', { name: 'Set up Me and People' }).click();
  await expect(page).toHaveURL(/#start\.people$/);
  await page.goBack();
  await page.getByRole('button', { name: 'Open Healthy Me' }).click();
  await expect(page).toHaveURL(/#scorecard\.healthy$/);
});

test('a further scorecard is set up in three steps from the hub and counts as set up', async ({
  page,
}) => {
  await openStartWith(page, oneSetUp);
  await page.getByRole('button', { name: 'Set up Me and People' }).click();
  const controls = page.getByRole('group', { name: 'Step controls' });
  await expect(page.getByRole('heading', { level: 1, name: 'Get to know me' })).toBeVisible();
  await expect(controls.getByRole('button', { name: 'Back to Getting Started' })).toBeVisible();
  await controls.getByRole('button', { name: 'Continue' }).click();
  await expect(
    page.getByRole('heading', { level: 1, name: 'Borrow goals from example people' }),
  ).toBeVisible();
  await page.getByRole('button', { name: /^Keep/ }).first().click();
  await controls.getByRole('button', { name: 'Continue' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Choose and rank' })).toBeVisible();
  await controls.getByRole('button', { name: 'Finish setting up Me and People' }).click();
  await expect(page.getByText('Me and People is set up')).toBeVisible();
  await expect(page).toHaveURL(/#home$/);
  await page.goto('index.html#start');
  await expect(
    page.getByRole('region', { name: 'Setup progress' }).getByRole('img', {
      name: '2 of 4 scorecards set up',
    }),
  ).toBeVisible();
});

const arrangements = [
  { name: 'wide', width: 1280, height: 860, scheme: 'light' },
  { name: 'wide', width: 1280, height: 860, scheme: 'dark' },
  { name: 'narrow', width: 390, height: 844, scheme: 'light' },
  { name: 'narrow', width: 390, height: 844, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the welcome and the hub, ${name} (${width} px), ${scheme}`, async ({ page }) => {
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await page.setViewportSize({ width, height });

    await openStartWith(page, examplePlan);
    await expect(
      page.getByRole('heading', { name: 'Five steps to a working dashboard' }),
    ).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-welcome-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);

    await openStartWith(page, oneSetUp);
    await expect(page.getByRole('heading', { name: 'The four scorecards' })).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-hub-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
    expect(errors).toEqual([]);
  });
}
