import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// The Me Dos page on the example plan (a Tuesday): the ranked list, a tick and its points, the
// scorecard chips, a Me Do added by keyboard, and the week board at four widths.
interface StoreView {
  getState: () => { data: { meDos: readonly { id: string; item: string; done: boolean }[] } };
}

test.beforeEach(async ({ context, page }) => {
  await startEmptyOnFirstLoad(context, 'me-dos-page-e2e-loaded', exampleDay);
  // "Now" on the example's day, so a tick is done "today".
  await page.clock.setFixedTime(new Date(`${exampleDay}T15:00:00Z`));
});

const meDos = (page: Page) =>
  page.evaluate(() => (window.__TOVRIKA_STORE__ as StoreView).getState().data.meDos);

const todo = (page: Page) => page.getByRole('region', { name: 'To Do for Me' });
const chips = (page: Page) => page.getByRole('group', { name: 'Show one scorecard' });

for (const scheme of ['light', 'dark'] as const) {
  for (const [layout, width] of [
    ['wide', 1280],
    ['phone', 420],
  ] as const) {
    test(`the list and the board look right, ${layout} ${scheme}`, async ({ page }) => {
      await page.setViewportSize({ width, height: 900 });
      await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
      await openWithPlan(page, examplePlan, 'medos');
      await expect(todo(page).getByRole('checkbox')).toHaveCount(6);
      await page.screenshot({ path: `${shots}/e2e-medos-${layout}-${scheme}.png`, fullPage: true });
      expect(await axeViolations(page)).toEqual([]);
      await page.getByRole('button', { name: 'This week' }).click();
      await expect(page.getByRole('heading', { name: 'Carried over' })).toBeVisible();
      await page.screenshot({
        path: `${shots}/e2e-medos-week-${layout}-${scheme}.png`,
        fullPage: true,
      });
      expect(await axeViolations(page)).toEqual([]);
    });
  }
}

test('a tick shows its points and an untick takes them back', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan, 'medos');
  const points = page.locator('.person-points');
  const before = Number((await points.innerText()).replace(/\D/g, ''));
  await todo(page).getByRole('checkbox', { name: 'Call Mom back' }).click();
  await expect(page.getByText('Done. 2 points')).toBeVisible();
  await expect(points).toContainText(String(before + 2));
  await expect(todo(page).getByText('Done today')).toBeVisible();
  // Gone from the open rows once the moment has passed; listed under Done.
  await expect(todo(page).getByRole('checkbox')).toHaveCount(5);
  await page.getByRole('button', { name: 'Done 2' }).click();
  const done = page.getByRole('region', { name: 'Done' });
  await done.getByRole('checkbox', { name: 'Call Mom back' }).click();
  await expect(points).toContainText(String(before));
  await page.getByRole('button', { name: 'To do 6' }).click();
  await expect(todo(page).getByRole('checkbox')).toHaveCount(6);
});

test('each scorecard chip narrows the list to its Me Dos', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan, 'medos');
  const expected = [
    ['Healthy Me', 1],
    ['Me and People', 3],
    ['Money and Me', 3],
    ['A Better Me', 1],
  ] as const;
  for (const [name, count] of expected) {
    const chip = chips(page).getByRole('button', { name: `${name} ${String(count)}` });
    await chip.click();
    await expect(chip).toHaveAttribute('aria-pressed', 'true');
    await expect(todo(page).getByRole('checkbox')).toHaveCount(count);
  }
  await chips(page).getByRole('button', { name: /^All/ }).click();
  await expect(todo(page).getByRole('checkbox')).toHaveCount(6);
});

test('a Me Do added and edited from the page by keyboard alone', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan, 'medos');
  await page.getByRole('button', { name: 'Add a Me Do' }).focus();
  await page.keyboard.press('Enter');
  const dialog = page.getByRole('dialog', { name: 'Add a Me Do' });
  await expect(dialog.getByRole('textbox', { name: 'To do for me' })).toBeFocused();
  await page.keyboard.type('Water the tomato seedlings');
  await page.keyboard.press('Enter');
  await expect(dialog).toBeHidden();
  await expect(
    todo(page).getByRole('checkbox', { name: 'Water the tomato seedlings' }),
  ).toBeVisible();
  // The row's own button opens it for editing.
  await todo(page)
    .getByRole('button', { name: /^Water the tomato seedlings/ })
    .focus();
  await page.keyboard.press('Enter');
  const edit = page.getByRole('dialog', { name: 'Edit Me Do' });
  await edit.getByRole('textbox', { name: 'To do for me' }).fill('Water the seedlings');
  await page.keyboard.press('Enter');
  await expect(edit).toBeHidden();
  await expect(todo(page).getByRole('checkbox', { name: 'Water the seedlings' })).toBeVisible();
});

test('a Me Do added from Home is on the page', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan);
  await page.getByRole('button', { name: 'Add a Me Do' }).click();
  const dialog = page.getByRole('dialog', { name: 'Add a Me Do' });
  await dialog.getByRole('textbox', { name: 'To do for me' }).fill('Fix the bike light');
  await dialog.getByRole('button', { name: 'Save Me Do' }).click();
  await page
    .getByRole('button', { name: /^Me Dos/ })
    .first()
    .click();
  await expect(todo(page).getByRole('checkbox', { name: 'Fix the bike light' })).toBeVisible();
  expect((await meDos(page)).some((m) => m.item === 'Fix the bike light')).toBe(true);
});

// The board's columns follow its own width; the tiles stand in that many columns.
for (const [width, columns] of [
  [1280, 3],
  [1000, 2],
  [700, 2],
  [420, 1],
] as const) {
  test(`the week board at ${String(width)} px stands in ${String(columns)} columns`, async ({
    page,
  }) => {
    await page.setViewportSize({ width, height: 900 });
    await openWithPlan(page, examplePlan, 'medos');
    await page.getByRole('button', { name: 'This week' }).click();
    const board = page.locator('.week-board');
    await expect(board).toHaveAttribute('data-columns', String(columns));
    const lefts = await page
      .locator('.week-day')
      .evaluateAll((tiles) => tiles.map((t) => Math.round(t.getBoundingClientRect().left)));
    expect(new Set(lefts).size).toBe(columns);
    // Monday's habit count; Thursday to Sunday cannot take a habit's tick yet.
    await expect(page.getByRole('region', { name: /Monday/ })).toContainText('0 of 3 done');
    await expect(page.getByRole('region', { name: /Tuesday/ })).toContainText('Today');
    await expect(
      page
        .getByRole('region', { name: /Friday/ })
        .getByRole('checkbox', { name: 'Lay out workout clothes the night before' }),
    ).toHaveCount(0);
    await page.screenshot({ path: `${shots}/e2e-medos-week-${String(width)}.png`, fullPage: true });
  });
}
