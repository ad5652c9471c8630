import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// Settings on the example plan for Tuesday 2025-03-04: every section in both arrangements and
// both schemes, a scorecard renamed and recoloured as Home shows it, business words and the
// theme.
test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'settings-page-e2e-loaded', exampleDay);
});

async function openSettings(page: Page): Promise<void> {
  await openWithPlan(page, examplePlan);
  await page.evaluate(() => {
    window.location.hash = 'settings';
  });
}

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`settings, ${name}, ${scheme}: whole and accessible`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await openSettings(page);
    await expect(page.getByRole('region', { name: 'Where my plan is kept' })).toBeVisible();
    await expect(page.getByRole('region', { name: 'Points' })).toContainText('points so far');
    if (name === 'phone') {
      await page.getByRole('button', { name: 'Make them mine' }).click();
      await page.getByRole('button', { name: /^See all \d+ words$/ }).click();
    }
    await expect(page.getByRole('article', { name: 'Money and Me' })).toBeVisible();
    await expect(page.getByRole('table')).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-settings-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('a renamed and recoloured scorecard is called and coloured so on Home', async ({ page }) => {
  await openSettings(page);
  const money = page.getByRole('article', { name: 'Money and Me' });
  await money.getByRole('textbox', { name: 'Name' }).fill('God and Me');
  const renamed = page.getByRole('article', { name: /^God and Me/ });
  await expect(renamed.getByText('Yours')).toBeVisible();
  await renamed.getByText('Plum').click();
  await expect(renamed.getByRole('radio', { name: 'Plum' })).toBeChecked();
  const colour = await page.evaluate(() =>
    document.documentElement.style.getPropertyValue('--sc-money'),
  );
  expect(colour).toBe('var(--hue-plum)');

  await page.evaluate(() => {
    window.location.hash = 'home';
  });
  await expect(page.getByText('God and Me').first()).toBeVisible();
  await expect(page.getByText('Money and Me')).toHaveCount(0);
});

test('business words show across the app, and the theme changes at once', async ({ page }) => {
  await openSettings(page);
  const words = page.getByRole('region', { name: 'Words' });
  await words.getByRole('button', { name: 'Show business terms' }).click();
  await expect(words.getByText('Now showing both:')).toBeVisible();
  await expect(words.getByText('(Objective)')).toBeVisible();

  await page.getByRole('group', { name: 'Theme' }).getByRole('button', { name: 'Dark' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'dark');
  await page.screenshot({ path: `${shots}/e2e-settings-business-dark.png`, fullPage: true });
  expect(await axeViolations(page)).toEqual([]);
  await page.getByRole('group', { name: 'Theme' }).getByRole('button', { name: 'Light' }).click();
  await expect(page.locator('html')).toHaveAttribute('data-theme', 'light');

  await page.evaluate(() => {
    window.location.hash = 'plans';
  });
  await expect(page.getByText('(Customer)').first()).toBeVisible();
});

test('My data saves the goals as a spreadsheet download and says so', async ({ page }) => {
  await openSettings(page);
  const data = page.getByRole('region', { name: 'My data' });
  const download = page.waitForEvent('download');
  await data.getByRole('button', { name: 'Export goals (CSV)' }).click();
  expect((await download).suggestedFilename()).toBe('tovrika-goals.csv');
  await expect(data).toContainText(
    'Saved tovrika-goals.csv. Look where your browser keeps downloads.',
  );
  await expect(data.getByRole('button', { name: 'Export everything (JSON)' })).toBeEnabled();
});
