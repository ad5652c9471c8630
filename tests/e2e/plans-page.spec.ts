import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// The plans page on the example plan for Tuesday 2025-03-04: the four scorecards in both
// arrangements and both schemes, and the ways on to a scorecard and to a goal.
const today = exampleDay;

interface StoreHandle {
  actions: { removeGoal: (id: string) => unknown };
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'plans-page-e2e-loaded', today);
});

// The example plan, made the person's own, then the plans page.
async function openPlans(page: Page): Promise<void> {
  await openWithPlan(page, examplePlan);
  await page.evaluate(() => {
    window.location.hash = 'plans';
  });
}

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the plans page, ${name}, ${scheme}: whole and accessible`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    // Still needles, so the picture shows where they point.
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await openPlans(page);
    const healthy = page.getByRole('article', { name: 'Healthy Me' });
    await expect(healthy).toBeVisible();
    await expect(page.getByRole('article')).toHaveCount(4);
    await expect(healthy.getByRole('link')).toHaveCount(3);
    await expect(healthy.getByText('3 of 6 goals active')).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-plans-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('Open Healthy Me leads to its scorecard', async ({ page }) => {
  await openPlans(page);
  await page.getByRole('button', { name: 'Open Healthy Me' }).click();
  await expect(page).toHaveURL(/#scorecard\.healthy$/);
});

test('on the phone, the head of a card opens its scorecard', async ({ page }) => {
  await page.setViewportSize({ width: 420, height: 900 });
  await openPlans(page);
  await page.getByRole('button', { name: /^Open Money and Me: / }).click();
  await expect(page).toHaveURL(/#scorecard\.money$/);
});

test('a top goal leads to its own page', async ({ page }) => {
  await openPlans(page);
  const healthy = page.getByRole('article', { name: 'Healthy Me' });
  await healthy.getByRole('link', { name: /Get regular exercise/ }).click();
  await expect(page).toHaveURL(/#goal\.sg-exercise$/);
  await expect(page.getByRole('heading', { level: 1, name: 'Get regular exercise' })).toBeVisible();
});

test('a scorecard emptied of its goals asks for a first one, and on the phone to be set up', async ({
  page,
}) => {
  await openPlans(page);
  await page.evaluate(() => {
    const { actions } = window.__TOVRIKA_STORE__ as StoreHandle;
    for (const id of ['sg-family', 'sg-friend', 'sg-volunteer']) actions.removeGoal(id);
  });
  const people = page.getByRole('article', { name: 'Me and People' });
  await expect(
    people.getByText('No active goals here yet. Add one and this gauge comes to life.'),
  ).toBeVisible();
  await expect(people.getByText('No score yet')).toBeVisible();
  await expect(people.getByText('0 of 6 goals active')).toBeVisible();

  await page.setViewportSize({ width: 420, height: 900 });
  await expect(people.getByText('Nothing here yet. Set it up with a first goal.')).toBeVisible();
  await page.screenshot({ path: `${shots}/e2e-plans-phone-empty.png`, fullPage: true });
  expect(await axeViolations(page)).toEqual([]);
  await people.getByRole('button', { name: 'Set up Me and People' }).click();
  await expect(page).toHaveURL(/#start\.people$/);
});
