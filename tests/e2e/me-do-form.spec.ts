import { expect, test } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// The Me Do dialog opened from Home on the example plan: added, edited, removed, and looked at.
interface StoreView {
  getState: () => { data: { meDos: readonly { id: string; item: string; due?: string }[] } };
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'me-do-form-e2e-loaded', exampleDay);
});

const meDos = (page: import('@playwright/test').Page) =>
  page.evaluate(() => (window.__TOVRIKA_STORE__ as StoreView).getState().data.meDos);

for (const scheme of ['light', 'dark'] as const) {
  test(`a Me Do added from Home by keyboard, ${scheme}`, async ({ page }) => {
    await page.setViewportSize({ width: 1280, height: 900 });
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await openWithPlan(page, examplePlan);
    const before = (await meDos(page)).length;
    await page.getByRole('button', { name: 'Add a Me Do' }).click();
    const dialog = page.getByRole('dialog', { name: 'Add a Me Do' });
    await expect(dialog.getByText('A to-do with a reason.')).toBeVisible();
    await dialog.getByRole('textbox', { name: 'To do for me' }).press('Enter');
    await expect(dialog.getByRole('alert')).toHaveText('Say what needs doing, then save.');
    await dialog.getByRole('combobox').selectOption({ label: 'Build a starter cushion' });
    await expect(dialog.getByRole('button', { name: 'Money and Me' })).toHaveAttribute(
      'aria-pressed',
      'true',
    );
    await dialog.getByRole('textbox', { name: 'Why it matters' }).fill('A cushion for March');
    await page.screenshot({ path: `${shots}/e2e-me-do-form-${scheme}.png` });
    expect(await axeViolations(page)).toEqual([]);
    await dialog.getByRole('textbox', { name: 'To do for me' }).fill('Move $20 to savings');
    await dialog.getByRole('textbox', { name: 'To do for me' }).press('Enter');
    await expect(dialog).toBeHidden();
    await expect(page.getByText('Me Do added')).toBeVisible();
    expect(await meDos(page)).toHaveLength(before + 1);
  });
}

test('a Me Do edited and removed from its row on Home', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan);
  const first = (await meDos(page))[0];
  expect(first).toBeDefined();
  await page.getByRole('button', { name: `Edit ${first?.item ?? ''}` }).click();
  const dialog = page.getByRole('dialog', { name: 'Edit Me Do' });
  await dialog.getByLabel('Due date').fill('2025-03-20');
  await dialog.getByRole('button', { name: 'Save Me Do' }).click();
  await expect(dialog).toBeHidden();
  expect((await meDos(page)).find((m) => m.id === first?.id)?.due).toBe('2025-03-20');
  await page.getByRole('button', { name: `Edit ${first?.item ?? ''}` }).click();
  await dialog.getByRole('button', { name: 'Remove' }).click();
  await dialog.getByRole('button', { name: 'Tap again to remove' }).click();
  await expect(dialog).toBeHidden();
  await expect(page.getByText('Me Do removed')).toBeVisible();
  expect((await meDos(page)).some((m) => m.id === first?.id)).toBe(false);
});
