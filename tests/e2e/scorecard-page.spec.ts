import { expect, test, type Locator, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan as example,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// One scorecard's page on the example plan for Tuesday 2025-03-04, with a fourth Healthy Me goal
// waiting in Later: made active, ranked by pointer and by keyboard, looked at in both
// arrangements and schemes.
const today = exampleDay;

// A goal with no check-ins yet, so it scores nothing and leaves the weights to the others.
const waiting = {
  id: 'sg-stretch',
  scorecardId: 'healthy',
  alsoIn: [],
  area: 'My Body',
  name: 'Stretch every morning',
  want: 'Stretch every morning',
  why: '',
  startDate: '2025-02-03',
  endDate: '2025-06-29',
  rhythm: 'daily',
  rank: 4,
  state: 'later',
  createdAt: 1738560000000,
};
const { goals, measures } = example as { goals: object[]; measures: object[] };
const examplePlan = {
  ...example,
  goals: [...goals, waiting],
  measures: [
    ...measures,
    {
      id: 'sm-stretch',
      goalId: 'sg-stretch',
      kind: 'doneOrNot',
      role: 'do',
      label: 'Stretched',
      unit: '',
      period: 'day',
      target: 1,
    },
  ],
};

interface StoreHandle {
  getState: () => { data: { goals: { id: string; rank: number; state: string }[] } };
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'scorecard-e2e-loaded', today);
});

async function openHealthy(page: Page): Promise<void> {
  await openWithPlan(page, examplePlan);
  await page.evaluate(() => {
    window.location.hash = 'scorecard.healthy';
  });
  await expect(page.getByRole('region', { name: 'Healthy Me score' })).toBeVisible();
}

const rankedList = (page: Page): Locator =>
  page.getByRole('list', { name: 'Goals of Healthy Me in rank order' });

async function rankedNames(page: Page): Promise<string[]> {
  return rankedList(page).locator('.sc-row-name').allTextContents();
}

function healthyRanks(page: Page): Promise<Record<string, number>> {
  return page.evaluate(() => {
    const goals = (window.__TOVRIKA_STORE__ as StoreHandle).getState().data.goals;
    return Object.fromEntries(
      goals
        .filter((g) => g.state === 'active' && g.id.startsWith('sg-') && g.rank > 0)
        .map((g) => [g.id, g.rank]),
    );
  });
}

// The percentages a row's ring names, in rank order; "none" for a goal without a score.
async function rowScores(page: Page): Promise<(number | null)[]> {
  const labels = await rankedList(page)
    .locator('.ring[role="img"]')
    .evaluateAll((rings) =>
      rings
        .filter((r) => !r.closest('.sc-row-goal') === false)
        .map((r) => r.getAttribute('aria-label') ?? ''),
    );
  return labels.map((label) => {
    const found = /(\d+)%/.exec(label);
    return found === null ? null : Number(found[1]);
  });
}

async function heroScore(page: Page): Promise<number> {
  const text = await page.locator('.sc-hero .sc-score').textContent();
  return Number(/(\d+)%/.exec(text ?? '')?.[1]);
}

async function alsoScores(page: Page): Promise<number[]> {
  const texts = await page.locator('.sc-also .face-badge').allTextContents();
  return texts.map((t) => Number(/(\d+)%/.exec(t)?.[1])).filter((n) => Number.isFinite(n));
}

// Rank 1 of n weighs n, the last weighs 1, and each goal counting from elsewhere weighs 1; a
// goal without a score takes its weight with it.
function weighted(ranked: (number | null)[], also: number[]): number {
  let sum = 0;
  let weight = 0;
  ranked.forEach((score, i) => {
    if (score === null) return;
    sum += score * (ranked.length - i);
    weight += ranked.length - i;
  });
  for (const score of also) {
    sum += score;
    weight += 1;
  }
  return sum / weight;
}

test('ranking Healthy Me by pointer and keyboard, kept over a reload, moves its score', async ({
  page,
}) => {
  await page.setViewportSize({ width: 1280, height: 1000 });
  await openHealthy(page);

  // From Later to rank 4 of 4.
  const later = page.getByRole('region', { name: 'Later' });
  await later.getByRole('button', { name: 'Make active: Stretch every morning' }).click();
  await expect(later).toHaveCount(0);
  expect(await rankedNames(page)).toEqual([
    'Get regular exercise',
    'Sleep seven hours',
    'Keep drinks to four a week',
    'Stretch every morning',
  ]);

  // Keyboard only: rank 3 of 4 up twice, heard at every step; escape first puts it back.
  const status = page.locator('.sc-ranked .sortable [role="status"]');
  const grip = page.getByRole('button', {
    name: 'Drag to change the rank of Keep drinks to four a week',
  });
  await grip.focus();
  await page.keyboard.press('Space');
  await expect(status).toHaveText('Picked up Keep drinks to four a week, rank 3 of 4.');
  await page.keyboard.press('ArrowUp');
  await expect(status).toHaveText('Keep drinks to four a week is over rank 2 of 4.');
  expect(await axeViolations(page)).toEqual([]);
  await page.keyboard.press('Escape');
  await expect(status).toHaveText(
    'Moving was cancelled. Keep drinks to four a week is back at rank 3.',
  );
  expect((await rankedNames(page))[2]).toBe('Keep drinks to four a week');

  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowUp');
  await expect(status).toHaveText('Keep drinks to four a week is over rank 2 of 4.');
  await page.keyboard.press('ArrowUp');
  await expect(status).toHaveText('Keep drinks to four a week is over rank 1 of 4.');
  await page.keyboard.press('Enter');
  await expect(status).toHaveText('Keep drinks to four a week is now rank 1 of 4.');
  expect(await rankedNames(page)).toEqual([
    'Keep drinks to four a week',
    'Get regular exercise',
    'Sleep seven hours',
    'Stretch every morning',
  ]);
  await expect(grip).toBeFocused();

  // Pointer: carry the last goal's row until its middle sits on the second row's middle.
  const rows = rankedList(page).locator(':scope > li');
  // Away from the window's edges, where a drag scrolls the page.
  await rankedList(page).evaluate((list) => {
    list.scrollIntoView({ block: 'center' });
  });
  const grip4 = await page
    .getByRole('button', { name: 'Drag to change the rank of Stretch every morning' })
    .boundingBox();
  const row4 = await rows.nth(3).boundingBox();
  const row2 = await rows.nth(1).boundingBox();
  if (grip4 === null || row4 === null || row2 === null) throw new Error('The rows are not shown.');
  const x = grip4.x + grip4.width / 2;
  const y = grip4.y + grip4.height / 2;
  const drop = y + (row2.y + row2.height / 2) - (row4.y + row4.height / 2);
  await page.mouse.move(x, y);
  await page.mouse.down();
  await page.mouse.move(x, y - 10, { steps: 3 });
  await page.mouse.move(x, drop, { steps: 12 });
  await expect(page.locator('.sc-ranked .sortable-row.is-carried')).toHaveCount(1);
  expect(await axeViolations(page)).toEqual([]);
  await page.mouse.up();
  await expect(status).toHaveText('Stretch every morning is now rank 2 of 4.');
  const order = [
    'Keep drinks to four a week',
    'Stretch every morning',
    'Get regular exercise',
    'Sleep seven hours',
  ];
  expect(await rankedNames(page)).toEqual(order);

  // The score follows the weights of the new ranks.
  const score = await heroScore(page);
  expect(
    Math.abs(score - weighted(await rowScores(page), await alsoScores(page))),
  ).toBeLessThanOrEqual(1);

  await page.reload();
  await expect(page.getByRole('region', { name: 'Healthy Me score' })).toBeVisible();
  expect(await rankedNames(page)).toEqual(order);
  expect(await healthyRanks(page)).toMatchObject({
    'sg-drinks': 1,
    'sg-stretch': 2,
    'sg-exercise': 3,
    'sg-sleep': 4,
  });
  expect(await heroScore(page)).toBe(score);
});

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`Healthy Me, ${name}, ${scheme}: whole and accessible`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    // Still needles, so the picture shows where they point.
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await openHealthy(page);
    await expect(page.getByRole('heading', { level: 1, name: 'Healthy Me' })).toBeVisible();
    for (const label of [
      'Score last week',
      'Check-ins last week',
      'Goals on pace',
      'Longest goal streak',
    ]) {
      await expect(page.getByText(label, { exact: true })).toBeVisible();
    }
    await expect(page.getByRole('heading', { name: 'Also counts here' })).toBeVisible();
    await expect(page.getByRole('region', { name: 'Later' })).toBeVisible();
    await expect(
      page.getByRole('img', {
        name: 'Healthy Me: the last 6 weeks against the 6 weeks before.',
        exact: false,
      }),
    ).toBeVisible();
    expect(await axeViolations(page)).toEqual([]);
    await page.screenshot({ path: `${shots}/e2e-scorecard-${name}-${scheme}.png`, fullPage: true });
  });
}

test('an unknown scorecard shows the plans page', async ({ page }) => {
  await openHealthy(page);
  await page.evaluate(() => {
    window.location.hash = 'scorecard.nowhere';
  });
  await expect(page.getByRole('region', { name: 'Healthy Me score' })).toHaveCount(0);
  await expect(page).toHaveTitle(/^Tovrika/);
});
