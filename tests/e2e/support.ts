// What several end-to-end files share: a plan that starts empty on a test's first load, and
// the accessibility check.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import type { BrowserContext, Page } from '@playwright/test';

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
