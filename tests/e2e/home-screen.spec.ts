import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';

// Home on the example plan for Tuesday 2025-03-04, at the desk's two widths and on a phone.
const today = '2025-03-04';
const examplePlan: unknown = JSON.parse(
  readFileSync(
    fileURLToPath(
      new URL('../../core/tests/fixtures/example-plan-2025-03-04.json', import.meta.url),
    ),
    'utf8',
  ),
);
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

interface StoreHandle {
  actions: {
    replaceAll: (plan: unknown) => unknown;
  };
}

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

// Only the first load of a test starts fresh; a reload reads what was saved.
test.beforeEach(async ({ context }) => {
  await context.addInitScript((day) => {
    const first = sessionStorage.getItem('home-e2e-loaded') === null;
    sessionStorage.setItem('home-e2e-loaded', '1');
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
      today: day,
      fresh: first,
      expose: true,
    };
  }, today);
});

// The example plan as it is, or made the person's own so that it is kept.
async function openWith(page: Page, own: boolean): Promise<void> {
  await page.goto('index.html#home');
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await page.evaluate(
    ({ plan, own }) => {
      const store = window.__TOVRIKA_STORE__ as StoreHandle;
      store.actions.replaceAll(own ? { ...(plan as object), isSample: false } : plan);
    },
    { plan: examplePlan, own },
  );
  await expect(page.getByRole('heading', { level: 1, name: 'Hello, Jordan' })).toBeVisible();
}

const arrangements = [
  { name: 'wide', width: 1280, height: 860, scheme: 'light' },
  { name: 'mid', width: 1000, height: 860, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 860, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the example plan's Home, ${name} (${width} px), ${scheme}`, async ({ page }) => {
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    // Needles drawn where they rest, not mid-swing, so the pictures show the scores.
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await page.setViewportSize({ width, height });
    await openWith(page, false);
    await expect(page.getByText('Tuesday, Mar 4')).toBeVisible();
    if (name === 'phone') {
      await expect(
        page.getByRole('button', { name: /^How am I doing: .*Open Reports$/ }),
      ).toBeVisible();
      await expect(page.getByRole('heading', { name: /^Check in now/ })).toBeVisible();
      await expect(page.getByRole('button', { name: /^Check in: / })).toHaveCount(4);
    } else {
      await expect(page.getByRole('img', { name: /^Overall: / })).toBeVisible();
      await expect(page.getByRole('heading', { name: 'Me in Action' })).toBeVisible();
      await expect(page.getByRole('button', { name: /^Check in: / })).toHaveCount(3);
      await expect(page.getByText(/^You have checked in \d+ days in a row\./)).toBeVisible();
      // Side column beside the main one when wide; one sequence otherwise.
      const side = page.locator('.home-side-column');
      await expect(side).toHaveCount(name === 'wide' ? 1 : 0);
    }
    await expect(page.getByRole('button', { name: /^Check in on all \d+$/ })).toBeVisible();
    await expect(page.getByRole('region', { name: 'My four scorecards' })).toBeVisible();
    await page.screenshot({
      path: `${shots}/home-${name}${scheme === 'dark' ? '-dark' : ''}.png`,
      fullPage: true,
    });
    expect(errors).toEqual([]);
    expect(await homeViolations(page)).toEqual([]);
  });
}

test('a check-in from Home adds a point, and the plan survives a reload', async ({ page }) => {
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.setViewportSize({ width: 1280, height: 860 });
  await openWith(page, true);
  const profile = page.getByRole('region', { name: 'Profile' });
  const before = await pointsShown(page);

  // The first due row is a count of calls: one tap in its dialog records today's.
  const row = page.getByRole('button', { name: 'Check in: Calls I made' });
  await row.click();
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  await expect(dialog).toBeVisible();
  await dialog.getByRole('button', { name: 'I did it today' }).click();
  await expect(dialog.getByRole('button', { name: /^Undo/ })).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  const label = 'Calls I made';

  await expect(profile).toContainText(`${before + 1} points`);
  await expect(page.getByRole('button', { name: `Check in: ${label}` })).toHaveCount(0);
  await page.screenshot({ path: `${shots}/home-after-check-in.png`, fullPage: true });

  await page.reload();
  await expect(page.getByRole('heading', { level: 1, name: 'Hello, Jordan' })).toBeVisible();
  await expect(profile).toContainText(`${before + 1} points`);
  await expect(page.getByRole('button', { name: `Check in: ${label}` })).toHaveCount(0);
});

test('a new plan opens on the welcome tile, first in the main column', async ({ page }) => {
  await page.emulateMedia({ reducedMotion: 'reduce' });
  await page.setViewportSize({ width: 1280, height: 860 });
  await page.goto('index.html#home');
  await expect(page.getByRole('heading', { level: 1, name: 'Welcome to Tovrika' })).toBeVisible();
  const first = page.locator('.home-main-column > [data-tile]').first();
  await expect(first).toHaveAttribute('data-tile', 'how');
  await expect(first.getByRole('heading', { name: 'Your whole life on one screen' })).toBeVisible();
  await expect(
    page.getByText('Check-ins, habits and streaks show up here once you have a goal.'),
  ).toBeVisible();
  await page.screenshot({ path: `${shots}/home-welcome.png`, fullPage: true });
  expect(await homeViolations(page)).toEqual([]);
});

// How many lines an element's own words take on screen.
function linesOf(page: Page, selector: string): Promise<number[]> {
  return page.locator(selector).evaluateAll((elements) =>
    elements.map((element) => {
      const range = document.createRange();
      range.selectNodeContents(element);
      return new Set(Array.from(range.getClientRects(), (rect) => Math.round(rect.top))).size;
    }),
  );
}

for (const { name, width } of [
  { name: 'wide', width: 1280 },
  { name: 'mid', width: 1000 },
  { name: 'phone', width: 420 },
]) {
  test(`"Check in" keeps to one line beside a long label, ${name}`, async ({ page }) => {
    await page.setViewportSize({ width, height: 900 });
    await page.goto('index.html#home');
    await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
    const long = 'Calls I made to family and the old friends who live far away from here';
    const plan = examplePlan as { measures: { id: string; label: string }[] };
    await page.evaluate(
      (plan) => {
        (window.__TOVRIKA_STORE__ as StoreHandle).actions.replaceAll(plan);
      },
      {
        ...plan,
        measures: plan.measures.map((m) => (m.id === 'sm-family-0' ? { ...m, label: long } : m)),
      },
    );
    const button = page.getByRole('button', { name: `Check in: ${long}` });
    await expect(button).toBeVisible();
    const lines = await linesOf(page, '.home-due .btn');
    expect(lines.length).toBeGreaterThan(0);
    expect(lines).toEqual(lines.map(() => 1));
    // The long label gives way, and the button stays inside its row.
    const row = await page.locator('.home-due', { has: button }).boundingBox();
    const box = await button.boundingBox();
    expect(box && row && box.x + box.width <= row.x + row.width + 0.5).toBe(true);
    if (name === 'phone') {
      // The count beside "Check in now" keeps a space from the words.
      const gap = await page.locator('.home-phone-checkin .home-tile-title').evaluate((title) => {
        const words = document.createRange();
        words.selectNodeContents(title.firstChild ?? title);
        const count = title.querySelector('.home-count');
        if (count === null) return -1;
        return count.getBoundingClientRect().left - words.getBoundingClientRect().right;
      });
      expect(gap).toBeGreaterThanOrEqual(6);
    }
  });
}

async function pointsShown(page: Page): Promise<number> {
  const text = await page.getByRole('region', { name: 'Profile' }).innerText();
  const found = /([\d,]+) points/.exec(text);
  return Number((found?.[1] ?? 'NaN').replace(/,/g, ''));
}

// Serious and critical accessibility faults inside Home itself; the frame is checked on its own.
async function homeViolations(page: Page): Promise<{ rule: string; where: string[] }[]> {
  // Evaluated through the browser's debugging channel, which the page's policy does not govern.
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
    const home = document.querySelector('.home');
    if (home === null) return [{ rule: 'no Home on screen', where: [] }];
    const results = await axe.run(home);
    return results.violations
      .filter((v) => v.impact === 'serious' || v.impact === 'critical')
      .map((v) => ({ rule: v.id, where: v.nodes.map((node) => node.target.join(' ')) }));
  });
}
