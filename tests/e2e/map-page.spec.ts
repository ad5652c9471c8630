import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// The strategy map on the example plan for Tuesday 2025-03-04: reached from the rail, a goal
// picked, a help link set and its arrow drawn, and the page looked at in both arrangements.
const today = exampleDay;

interface PlanData {
  goals: { id: string; name: string; helps?: string[] }[];
}

interface StoreHandle {
  getState: () => { data: PlanData };
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'map-page-e2e-loaded', today);
});

function helpsOf(page: Page, id: string): Promise<string[] | undefined> {
  return page.evaluate(
    (id) =>
      (window.__TOVRIKA_STORE__ as StoreHandle).getState().data.goals.find((g) => g.id === id)
        ?.helps,
    id,
  );
}

const node = (page: Page, name: string) =>
  page.getByRole('button', { name: new RegExp(`^${name},`) });

// The board-relative box of a node, as the arrows are drawn in.
async function boxOnBoard(page: Page, name: string) {
  const board = await page.locator('.map-board').boundingBox();
  const box = await node(page, name).boundingBox();
  if (board === null || box === null) throw new Error(`No box for ${name}`);
  return { left: box.x - board.x, top: box.y - board.y, width: box.width, height: box.height };
}

function startOf(d: string | null): { x: number; y: number } {
  const match = /^M(-?[\d.]+) (-?[\d.]+)/.exec(d ?? '');
  if (match === null) throw new Error(`Not a path: ${d ?? 'none'}`);
  return { x: Number(match[1]), y: Number(match[2]) };
}

const arrangements = [
  { name: 'wide', width: 1280, height: 1000, scheme: 'light' },
  { name: 'wide', width: 1280, height: 1000, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the map, ${name}, ${scheme}: whole and accessible, with a goal picked`, async ({
    page,
  }) => {
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme: scheme });
    await openWithPlan(page, examplePlan, 'map');
    await expect(page.getByRole('heading', { level: 1, name: 'How it connects' })).toBeVisible();
    await expect(page.locator('path.map-arrow')).toHaveCount(7);
    expect(await axeViolations(page)).toEqual([]);
    await node(page, 'Sleep seven hours').click();
    await expect(
      page.getByRole('heading', { level: 2, name: 'Sleep seven hours', exact: true }),
    ).toBeVisible();
    await expect(page.locator('path.map-arrow-lit')).toHaveCount(3);
    await page.screenshot({ path: `${shots}/e2e-map-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('from the rail: pick a goal, link it sideways, see the arrow, let go', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 1000 });
  await openWithPlan(page);
  await page
    .getByRole('navigation', { name: 'Main' })
    .getByRole('button', { name: 'How it connects' })
    .click();
  await expect(page).toHaveURL(/#map$/);
  await expect(page.getByText('To build a steady, generous life', { exact: false })).toBeVisible();

  const certificate = node(page, 'Earn my project certificate');
  await certificate.click();
  await expect(certificate).toHaveAttribute('aria-pressed', 'true');
  await expect(node(page, 'Read every day')).toHaveClass(/is-linked/);
  await expect(node(page, 'Call family every week')).toHaveClass(/is-dimmed/);
  await expect(page.getByText('A Better Me, Work.', { exact: false })).toBeVisible();

  const chips = page.getByRole('group', { name: 'Goals that Earn my project certificate helps' });
  const read = chips.getByRole('button', { name: 'Read every day' });
  await expect(read).toHaveAttribute('aria-pressed', 'false');
  await read.click();
  await expect(read).toHaveAttribute('aria-pressed', 'true');
  await expect.poll(() => helpsOf(page, 'sg-certificate')).toEqual(['sg-read']);

  // Side by side in one layer: the arrow leaves the certificate's right edge at its middle.
  const arrow = page.locator('path.map-arrow[data-from="sg-certificate"][data-to="sg-read"]');
  await expect(arrow).toHaveCount(1);
  await expect(arrow).toHaveClass(/map-arrow-lit/);
  const from = await boxOnBoard(page, 'Earn my project certificate');
  const start = startOf(await arrow.getAttribute('d'));
  expect(start.x).toBeCloseTo(from.left + from.width, 0);
  expect(start.y).toBeCloseTo(from.top + from.height / 2, 0);

  // A goal helping one in the layer above: the arrow leaves its top edge, at the middle.
  const up = page.locator('path.map-arrow[data-from="sg-exercise"][data-to="sg-friend"]');
  const exercise = await boxOnBoard(page, 'Get regular exercise');
  const upStart = startOf(await up.getAttribute('d'));
  expect(upStart.x).toBeCloseTo(exercise.left + exercise.width / 2, 0);
  expect(upStart.y).toBeCloseTo(exercise.top, 0);

  await certificate.click();
  await expect(certificate).toHaveAttribute('aria-pressed', 'false');
  await expect(page.locator('.map-node.is-dimmed')).toHaveCount(0);
  await expect(page.locator('path.map-arrow-dimmed')).toHaveCount(0);
  await expect(chips).toBeHidden();

  // The link is kept across a reload.
  await page.reload();
  await expect(
    page.locator('path.map-arrow[data-from="sg-certificate"][data-to="sg-read"]'),
  ).toHaveCount(1);
});
