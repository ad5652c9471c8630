import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { expect, test, type Locator, type Page } from '@playwright/test';

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

const shot = (name: string) =>
  fileURLToPath(new URL(`../../build/e2e-shell-${name}.png`, import.meta.url));

// The example plan of a fixed day, so every run draws the same pages.
test.beforeEach(async ({ context }) => {
  await context.addInitScript(() => {
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = { today: '2025-03-04' };
  });
});

const wide = { width: 1280, height: 860 };
const narrow = { width: 899, height: 860 };

async function open(page: Page, address = ''): Promise<Locator> {
  await page.goto(`index.html${address}`);
  const nav = page.getByRole('navigation', { name: 'Main' });
  await expect(nav).toBeVisible();
  return nav;
}

// Ostrel's entry also counts the proposals waiting, which the example plan soon has.
const waitingCount = /\s*\d+ waiting$/;

function entryName(label: string): string | RegExp {
  return label === 'Ostrel' ? /^Ostrel(\s*\d+ waiting)?$/ : label;
}

// The entries of a navigation list marked as the current page, without the waiting count.
async function currentIn(list: Locator): Promise<string[]> {
  const texts = await list.locator('[aria-current="page"]').allTextContents();
  return texts.map((text) => text.replace(waitingCount, ''));
}

const railEntries: readonly (readonly [string, string])[] = [
  ['Home', 'home'],
  ['Tovrika', 'plans'],
  ['How it connects', 'map'],
  ['Me Dos', 'medos'],
  ['Me Notes', 'notes'],
  ['Motivation', 'motivation'],
  ['Reports', 'trends'],
  ['Ostrel', 'approvals'],
  ['Grovika', 'grovika'],
  ['Fellowmere', 'community'],
  ['Getting Started', 'start'],
  ['Settings', 'settings'],
];

test('every page is reachable from the rail, with its entry marked current', async ({ page }) => {
  await page.setViewportSize(wide);
  const rail = await open(page, '#plans');
  await expect(page.getByRole('banner')).toHaveCount(0);
  for (const [label, name] of railEntries) {
    await rail.getByRole('button', { name: entryName(label), exact: true }).click();
    await expect(page).toHaveURL(new RegExp(`#${name}$`));
    expect(await currentIn(rail)).toEqual([label]);
  }
  // Pages that stand under another entry mark that entry.
  for (const [address, label] of [
    ['#review', 'Reports'],
    ['#download', 'Settings'],
    ['#goal.sg-read', 'Tovrika'],
    ['#scorecard.money', 'Tovrika'],
  ] as const) {
    await page.goto(`index.html${address}`);
    await expect(rail).toBeVisible();
    expect(await currentIn(rail)).toEqual([label]);
  }
  await rail.getByRole('button', { name: 'Tovrika home' }).click();
  await expect(page).toHaveURL(/#home$/);
  await rail.getByRole('button', { name: 'Check in' }).click();
  await expect(page.getByRole('dialog', { name: 'Check in' })).toBeVisible();
});

test('the skip link is the first stop and moves focus to the page, not to another address', async ({
  page,
}) => {
  await page.setViewportSize(wide);
  await open(page, '#plans');
  await page.keyboard.press('Tab');
  await expect(page.getByRole('link', { name: 'Skip to content' })).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page.locator('#main')).toBeFocused();
  await expect(page).toHaveURL(/#plans$/);
});

const tabEntries: readonly (readonly [string, string])[] = [
  ['Home', 'home'],
  ['Tovrika', 'plans'],
  ['Me Dos', 'medos'],
];

const sheetEntries: readonly (readonly [string, string])[] = [
  ['Me Notes', 'notes'],
  ['Motivation', 'motivation'],
  ['Reports', 'trends'],
  ['How it connects', 'map'],
  ['Ostrel', 'approvals'],
  ['Grovika', 'grovika'],
  ['Fellowmere', 'community'],
  ['Getting Started', 'start'],
  ['Settings', 'settings'],
];

test('every page is reachable from the tabs and the More sheet at 899 pixels', async ({ page }) => {
  await page.setViewportSize(narrow);
  const tabs = await open(page, '#map');
  await expect(page.getByRole('banner')).toBeVisible();
  for (const [label, name] of tabEntries) {
    await tabs.getByRole('button', { name: entryName(label), exact: true }).click();
    await expect(page).toHaveURL(new RegExp(`#${name}$`));
    expect(await currentIn(tabs)).toEqual([label]);
  }
  for (const [label, name] of sheetEntries) {
    await tabs.getByRole('button', { name: 'More' }).click();
    const sheet = page.getByRole('dialog', { name: 'More' });
    if (label === 'Me Notes') {
      await page.evaluate(() => Promise.all(document.getAnimations().map((a) => a.finished)));
      await page.screenshot({ path: shot('more-sheet') });
    }
    await sheet.getByRole('button', { name: entryName(label), exact: true }).click();
    await expect(sheet).toHaveCount(0);
    await expect(page).toHaveURL(new RegExp(`#${name}$`));
    expect(await currentIn(tabs)).toEqual(['More']);
  }
  await tabs.getByRole('button', { name: 'Check in' }).click();
  await expect(page.getByRole('dialog', { name: 'Check in' })).toBeVisible();
});

test('the narrow back buttons lead where each page belongs', async ({ page }) => {
  await page.setViewportSize(narrow);
  await open(page);
  const bar = page.getByRole('banner');
  for (const [from, label, to] of [
    ['#map', 'Back to Home', 'home'],
    ['#download', 'Back to Settings', 'settings'],
    ['#goal.sg-fund', 'Back to Tovrika', 'scorecard.money'],
    ['#scorecard.money', 'Back to Tovrika', 'plans'],
    ['#grovika.g1', 'Back to Grovika', 'grovika'],
  ] as const) {
    await page.goto(`index.html${from}`);
    await bar.getByRole('button', { name: label }).click();
    await expect(page).toHaveURL(new RegExp(`#${to.replace('.', '\\.')}$`));
  }
  await expect(bar.getByRole('button', { name: 'Tovrika home' })).toBeVisible();
});

test('crossing 900 pixels switches the layout and keeps the page', async ({ page }) => {
  await page.setViewportSize({ width: 900, height: 860 });
  const nav = await open(page, '#community');
  await expect(page.getByRole('banner')).toHaveCount(0);
  await page.getByRole('button', { name: 'Me and People' }).click();
  await page.setViewportSize(narrow);
  await expect(page.getByRole('banner')).toBeVisible();
  await expect(nav.getByRole('button', { name: 'More' })).toBeVisible();
  await expect(page).toHaveURL(/#community$/);
  await expect(page.getByRole('heading', { level: 1, name: 'Fellowmere' })).toBeVisible();
  // The page itself was not drawn again: its filter is still chosen.
  await expect(page.getByRole('button', { name: 'Me and People' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  // The More sheet goes with the narrow layout and does not come back with it.
  await nav.getByRole('button', { name: 'More' }).click();
  await expect(page.getByRole('dialog', { name: 'More' })).toBeVisible();
  await page.setViewportSize({ width: 900, height: 860 });
  await expect(page.getByRole('banner')).toHaveCount(0);
  await expect(page.getByRole('dialog', { name: 'More' })).toHaveCount(0);
  await expect(nav.getByRole('button', { name: 'Fellowmere' })).toHaveAttribute(
    'aria-current',
    'page',
  );
  await page.setViewportSize(narrow);
  await expect(page.getByRole('banner')).toBeVisible();
  await expect(page.getByRole('dialog', { name: 'More' })).toHaveCount(0);
});

test('a double click on Reports opens Reports once and nothing under the pointer', async ({
  page,
}) => {
  await page.setViewportSize(wide);
  const rail = await open(page, '#plans');
  // Counts the clicks that get past the frame to the page's own controls.
  await page.evaluate(() => {
    const seen: number[] = [];
    (window as unknown as { seen: number[] }).seen = seen;
    document.addEventListener('click', (event) => seen.push(event.detail));
  });
  await rail.getByRole('button', { name: 'Reports', exact: true }).dblclick();
  await expect(page).toHaveURL(/#trends$/);
  expect(await page.evaluate(() => (window as unknown as { seen: number[] }).seen)).toEqual([1]);
  await expect(page.getByRole('dialog')).toHaveCount(0);
});

for (const colorScheme of ['light', 'dark'] as const) {
  for (const [layout, size, address] of [
    ['wide', wide, '#community'],
    ['narrow', narrow, '#grovika'],
  ] as const) {
    test(`the ${layout} frame in the ${colorScheme} scheme: a picture, and no serious accessibility fault`, async ({
      page,
    }) => {
      await page.emulateMedia({ colorScheme });
      await page.setViewportSize(size);
      await open(page, address);
      await page.evaluate(() => document.fonts.ready);
      await page.screenshot({ path: shot(`${layout}-${colorScheme}`) });
      await page.evaluate(axeSource);
      const violations = await page.evaluate(async () => {
        const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
        const results = await axe.run(document);
        return results.violations
          .filter((v) => v.impact === 'serious' || v.impact === 'critical')
          .map((v) => ({ rule: v.id, where: v.nodes.map((node) => node.target.join(' ')) }));
      });
      expect(violations).toEqual([]);
    });
  }
}
