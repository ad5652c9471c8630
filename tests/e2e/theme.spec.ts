import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { expect, test, type Page } from '@playwright/test';

const out = process.env.TOVRIKA_E2E_OUT ?? '../../build';
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

type Theme = 'system' | 'light' | 'dark';
type Hue = 'sea' | 'orchid';

// The part of the exposed store these tests drive.
interface StoreHandle {
  actions: {
    setSettings(fields: { theme: Theme }): unknown;
    setScorecard(id: 'healthy', fields: { hue: Hue }): unknown;
  };
}

const light = { paper: '#f7f5f0', body: 'rgb(247, 245, 240)' };
const dark = { paper: '#0e1524', body: 'rgb(14, 21, 36)' };

async function open(page: Page, hostTheme?: string): Promise<void> {
  await page.addInitScript((theme) => {
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
      expose: true,
      fresh: true,
      today: '2026-03-04',
    };
    // A host that picks the scheme itself marks the root before the page's script runs (a
    // module script runs once the document is parsed, after it turns "interactive").
    if (theme === undefined) return;
    document.addEventListener('readystatechange', () => {
      if (document.readyState === 'interactive') {
        document.documentElement.setAttribute('data-theme', theme);
      }
    });
  }, hostTheme);
  await page.goto('index.html');
  await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible();
}

async function setTheme(page: Page, theme: Theme): Promise<void> {
  await page.evaluate((value) => {
    (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__.actions.setSettings(
      { theme: value },
    );
  }, theme);
}

async function colours(page: Page): Promise<{ paper: string; body: string }> {
  return page.evaluate(() => ({
    paper: getComputedStyle(document.documentElement).getPropertyValue('--paper').trim(),
    body: getComputedStyle(document.body).backgroundColor,
  }));
}

test('with the setting "system" the page follows the device scheme as it changes', async ({
  page,
}) => {
  await page.emulateMedia({ colorScheme: 'light' });
  await open(page);
  await setTheme(page, 'system');
  expect(await colours(page)).toEqual(light);
  await page.emulateMedia({ colorScheme: 'dark' });
  expect(await colours(page)).toEqual(dark);
  await page.emulateMedia({ colorScheme: 'light' });
  expect(await colours(page)).toEqual(light);
});

test('a fixed setting holds whatever the device prefers', async ({ page }) => {
  await page.emulateMedia({ colorScheme: 'dark' });
  await open(page);
  await setTheme(page, 'light');
  expect(await colours(page)).toEqual(light);
  await setTheme(page, 'dark');
  await page.emulateMedia({ colorScheme: 'light' });
  expect(await colours(page)).toEqual(dark);
});

test('a host that chose dark before start keeps it under "system"', async ({ page }) => {
  await page.emulateMedia({ colorScheme: 'light' });
  await open(page, 'dark');
  await setTheme(page, 'system');
  expect(await page.evaluate(() => document.documentElement.dataset.theme)).toBe('dark');
  expect(await colours(page)).toEqual(dark);
});

test('a recoloured scorecard takes its hue set in both schemes, and its own back again', async ({
  page,
}) => {
  await page.emulateMedia({ colorScheme: 'light' });
  await open(page);
  const healthy = () =>
    page.evaluate(() =>
      getComputedStyle(document.documentElement).getPropertyValue('--sc-healthy').trim(),
    );
  expect(await healthy()).toBe('#0b8f98');
  await page.evaluate(() => {
    (
      window as unknown as { __TOVRIKA_STORE__: StoreHandle }
    ).__TOVRIKA_STORE__.actions.setScorecard('healthy', { hue: 'orchid' });
  });
  expect(await healthy()).toBe('#cd60cd');
  await page.emulateMedia({ colorScheme: 'dark' });
  expect(await healthy()).toBe('#c851c8');
  await page.evaluate(() => {
    (
      window as unknown as { __TOVRIKA_STORE__: StoreHandle }
    ).__TOVRIKA_STORE__.actions.setScorecard('healthy', { hue: 'sea' });
  });
  expect(await healthy()).toBe('#43c9d0');
});

for (const colorScheme of ['light', 'dark'] as const) {
  test(`an open dialog has no accessibility violations in the ${colorScheme} scheme`, async ({
    page,
  }) => {
    await page.emulateMedia({ colorScheme });
    await open(page);
    const opener = page
      .getByRole('navigation', { name: 'Main' })
      .getByRole('button', { name: 'Check in', exact: true });
    await opener.click();
    const dialog = page.getByRole('dialog');
    await expect(dialog).toBeVisible();
    // Focus is inside the dialog from the start.
    expect(await dialog.evaluate((box) => box.contains(document.activeElement))).toBe(true);
    await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
    await page.screenshot({ path: `${out}/e2e-theme-dialog-${colorScheme}.png` });

    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => {
      const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
      const results = await axe.run('[role="dialog"]');
      return results.violations.map((violation) => ({
        rule: violation.id,
        where: violation.nodes.map((node) => node.target.join(' ')),
      }));
    });
    expect(violations).toEqual([]);

    await page.keyboard.press('Escape');
    await expect(page.getByRole('dialog')).toHaveCount(0);
    await expect(opener).toBeFocused();
  });
}

test('the small scorecard names beside the check-in headings are readable in the dark scheme', async ({
  page,
}) => {
  await page.emulateMedia({ colorScheme: 'dark', reducedMotion: 'reduce' });
  // The example plan: many goals due, each heading with its scorecard's name beside it.
  await page.addInitScript(() => {
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = { today: '2025-03-04' };
  });
  await page.goto('index.html');
  await page
    .getByRole('navigation', { name: 'Main' })
    .getByRole('button', { name: 'Check in', exact: true })
    .click();
  const names = page.getByRole('dialog').locator('.checkin-group-card');
  await expect(names.first()).toBeVisible();
  await page.evaluate(axeSource);
  const faults = await page.evaluate(async () => {
    const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
    const results = await axe.run('[role="dialog"]', {
      runOnly: { type: 'rule', values: ['color-contrast'] },
    });
    return results.violations.flatMap((v) => v.nodes.map((node) => node.target.join(' ')));
  });
  expect(faults).toEqual([]);
});
