import { readFileSync } from 'node:fs';
import { expect, test, type Page } from '@playwright/test';

const planKey = 'tovrika.plan.v1';

// The page has no screens to change the plan with yet: tests reach the store the start-up
// option publishes.
test.beforeEach(async ({ context }) => {
  await context.addInitScript(() => {
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = { expose: true };
  });
});

async function open(page: Page): Promise<void> {
  await page.goto('index.html');
  await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible();
}

// Runs store actions in the page: a new plan of the person's own, then a name for it.
async function startOwnPlan(page: Page, name: string): Promise<void> {
  await page.evaluate((name) => {
    const store = (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__;
    store.actions.startFresh();
    store.actions.setProfile({ name });
  }, name);
}

async function shownName(page: Page): Promise<string> {
  return page.evaluate(
    () =>
      (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__.getState().data
        .profile.name,
  );
}

interface StoreHandle {
  getState: () => { data: { profile: { name: string } } };
  actions: {
    startFresh: () => unknown;
    setProfile: (fields: { name: string }) => unknown;
  };
}

test('a change survives a reload', async ({ page }) => {
  await open(page);
  await expect(page.locator('#main').getByRole('status')).toContainText('This is an example plan.');
  await startOwnPlan(page, 'Sam');
  // No waiting for the delayed write: leaving the page writes at once.
  await page.reload();
  await expect(page.getByRole('navigation', { name: 'Main' })).toBeVisible();
  expect(await shownName(page)).toBe('Sam');
  await expect(page.locator('#main').getByRole('status')).toHaveCount(0);
});

test('a second tab sees the first tab’s write', async ({ context }) => {
  const first = await context.newPage();
  const second = await context.newPage();
  await open(first);
  await open(second);
  await startOwnPlan(first, 'Sam in the first tab');
  await expect.poll(() => shownName(second)).toBe('Sam in the first tab');
});

test('unreadable text under the plan key is set aside untouched and offered as a file', async ({
  page,
}) => {
  await open(page);
  await page.evaluate((key) => {
    localStorage.setItem(key, '{"schema":2,"profile":"later"}');
  }, planKey);
  await page.reload();
  const notice = page
    .locator('#main')
    .getByRole('status')
    .filter({ hasText: 'could not be opened' });
  await expect(notice).toHaveText(
    'A plan in this browser could not be opened by this version of Tovrika. It was set aside untouched.Save it as a file',
  );
  const stored = await page.evaluate(
    (key) => [localStorage.getItem(key), localStorage.getItem(`${key}.set-aside`)],
    planKey,
  );
  expect(stored).toEqual([null, '{"schema":2,"profile":"later"}']);

  const download = page.waitForEvent('download');
  await notice.getByRole('button', { name: 'Save it as a file' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('tovrika-set-aside.json');
  expect(readFileSync(await file.path(), 'utf8')).toBe('{"schema":2,"profile":"later"}');
});

test('a full storage shows the notice and loses nothing from the screen', async ({ page }) => {
  await open(page);
  await startOwnPlan(page, 'Sam');
  // Fill the rest of the origin's storage until the browser refuses.
  await page.evaluate(() => {
    let chunk = 'x'.repeat(1 << 20);
    for (let i = 0; chunk.length > 0; i += 1) {
      try {
        localStorage.setItem(`filler-${i}`, chunk);
      } catch {
        chunk = chunk.slice(0, chunk.length >> 1);
      }
    }
  });
  await page.evaluate(() => {
    const store = (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__;
    store.actions.setProfile({ name: 'Sam, with a much longer name than storage has room for' });
  });
  const alert = page.getByRole('alert');
  await expect(alert).toContainText('This browser would not keep your plan.');
  expect(await shownName(page)).toBe('Sam, with a much longer name than storage has room for');

  const download = page.waitForEvent('download');
  await alert.getByRole('button', { name: 'Export everything (JSON)' }).click();
  const file = await download;
  expect(file.suggestedFilename()).toBe('tovrika-plan.json');
  const saved = JSON.parse(readFileSync(await file.path(), 'utf8')) as {
    profile: { name: string };
  };
  expect(saved.profile.name).toBe('Sam, with a much longer name than storage has room for');
});
