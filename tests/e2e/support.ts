// What several end-to-end files share: a plan that starts empty on a test's first load, the
// example plan made the person's own, where screenshots go, and the accessibility check.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import type { BrowserContext, Page } from '@playwright/test';

// Screenshots are kept for a person to look at, beside the other build output.
export const shots =
  process.env.TOVRIKA_E2E_SHOTS ?? fileURLToPath(new URL('../../build', import.meta.url));

// The example plan as it stands on Tuesday 2025-03-04, the day the files using it are set on.
export const exampleDay = '2025-03-04';
export const examplePlan: object = JSON.parse(
  readFileSync(
    fileURLToPath(
      new URL('../../core/tests/fixtures/example-plan-2025-03-04.json', import.meta.url),
    ),
    'utf8',
  ),
) as object;

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

interface PlanReplacer {
  actions: { replaceAll: (plan: unknown) => unknown };
}

// Opens the page and makes `plan` the person's own, so that what a test changes is kept.
export async function openWithPlan(
  page: Page,
  plan: object = examplePlan,
  address = 'home',
): Promise<void> {
  await page.goto(`index.html#${address}`);
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await page.evaluate((given) => {
    (window.__TOVRIKA_STORE__ as PlanReplacer).actions.replaceAll({ ...given, isSample: false });
  }, plan);
}

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

// A new, empty plan on a fixed day for the first load of a test; a reload reads what was
// saved. `key` keeps one file's first load apart from another's.
export async function startEmptyOnFirstLoad(
  context: BrowserContext,
  key: string,
  today: string,
): Promise<void> {
  await context.addInitScript(
    ({ key, today }) => {
      const first = sessionStorage.getItem(key) === null;
      sessionStorage.setItem(key, '1');
      (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
        today,
        fresh: first,
        expose: true,
      };
    },
    { key, today },
  );
}

// The rules axe finds broken on the page as it stands, with where.
export async function axeViolations(page: Page): Promise<unknown[]> {
  // Evaluated through the browser's debugging channel, which the page's policy does not govern.
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
    const results = await axe.run(document);
    return results.violations.map((violation) => ({
      rule: violation.id,
      where: violation.nodes.map((node) => node.target.join(' ')),
    }));
  });
}
