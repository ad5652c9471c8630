import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';
import { port } from './playwright.config';

const screenshot = fileURLToPath(new URL('../../build/e2e-home.png', import.meta.url));
const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

// Everything the page asks for must come from the page's own server or from memory.
const ownAddress = new RegExp(`^(http://127\\.0\\.0\\.1:${port}/|data:|blob:)`);

async function openHome(page: Page): Promise<void> {
  await page.goto('index.html');
  await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible();
}

test('the built page loads the core and shows its version, with no errors and no outside request', async ({
  page,
}) => {
  const errors: string[] = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(error.message));
  const requests: string[] = [];
  page.on('request', (request) => requests.push(request.url()));

  await openHome(page);
  await expect(page.getByRole('button', { name: 'Tovrika home' })).toBeVisible();
  const loadedFonts = await page.evaluate(async () => {
    await document.fonts.ready;
    return [...document.fonts]
      .filter((face) => face.status === 'loaded')
      .map((face) => face.family);
  });
  await page.screenshot({ path: screenshot, fullPage: true });

  expect(errors).toEqual([]);
  expect(requests.filter((url) => !ownAddress.test(url))).toEqual([]);
  // The checks above mean something only if the core and both fonts really came over the wire.
  expect(requests.filter((url) => url.endsWith('.wasm'))).toHaveLength(1);
  expect(loadedFonts.map((family) => family.replace(/"/g, '')).sort()).toEqual([
    'Bricolage Grotesque',
    'Figtree',
  ]);
});

for (const colorScheme of ['light', 'dark'] as const) {
  test(`the page has no accessibility violations in the ${colorScheme} scheme`, async ({
    page,
  }) => {
    await page.emulateMedia({ colorScheme });
    await openHome(page);
    // Evaluated through the browser's debugging channel, which the page's policy does not govern.
    await page.evaluate(axeSource);
    const violations = await page.evaluate(async () => {
      const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
      const results = await axe.run(document);
      return results.violations.map((violation) => ({
        rule: violation.id,
        where: violation.nodes.map((node) => node.target.join(' ')),
      }));
    });
    expect(violations).toEqual([]);
  });
}

test('without its core the page says it could not start, and draws nothing else', async ({
  page,
}) => {
  await page.route('**/*.wasm', (route) => route.abort());
  await page.goto('index.html');
  const root = page.locator('#root');
  await expect(root).toHaveText(/^Tovrika could not start: \S/);
  await expect(root.locator('*')).toHaveCount(0);
});
