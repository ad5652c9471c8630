import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { fileURLToPath } from 'node:url';
import { expect, test, type BrowserContext, type Page } from '@playwright/test';

const out = process.env.TOVRIKA_E2E_OUT ?? fileURLToPath(new URL('../../build', import.meta.url));

const axeSource = readFileSync(
  createRequire(import.meta.url).resolve('axe-core/axe.min.js'),
  'utf8',
);

// A fixed day and the store published. A fresh start, when asked for, holds for the first
// load only: a reload must read back what the run saved.
async function startWith(context: BrowserContext, fresh: boolean): Promise<void> {
  await context.addInitScript((fresh) => {
    const first = sessionStorage.getItem('checkin-e2e') === null;
    sessionStorage.setItem('checkin-e2e', 'started');
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
      today: '2025-03-04',
      fresh: fresh && first,
      expose: true,
    };
  }, fresh);
}

interface CheckInRecord {
  measureId: string;
  value: number;
  date: string;
}

interface StoreHandle {
  getState: () => {
    data: { checkIns: CheckInRecord[]; measures: { id: string; label: string }[] };
  };
  setState: (part: object) => void;
  actions: {
    addGoalFromDraft: (draft: object, options?: object) => unknown;
  };
}

async function storeReady(page: Page): Promise<void> {
  await page.waitForFunction(() => '__TOVRIKA_STORE__' in window);
}

// One goal of the person's own, so the plan is kept in this browser.
async function addWalkingGoal(page: Page): Promise<void> {
  await page.evaluate(() => {
    const store = (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__;
    store.actions.addGoalFromDraft(
      {
        scorecardId: 'healthy',
        area: 'My Body',
        name: 'Walk every day',
        want: 'Walk every day',
        why: 'Energy',
        weeks: 8,
        rhythm: 'daily',
        measures: [
          { kind: 'howOften', role: 'do', label: 'Walks', unit: 'walks', period: 'day', target: 1 },
        ],
      },
      { startDate: '2025-03-03' },
    );
  });
}

async function checkIns(page: Page): Promise<CheckInRecord[]> {
  return page.evaluate(
    () =>
      (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__.getState().data
        .checkIns,
  );
}

// Tabs forward until the named control has the focus, as a person without a mouse would.
async function tabTo(page: Page, name: string): Promise<void> {
  const target = page.getByRole('button', { name, exact: true });
  for (let presses = 0; presses < 20; ++presses) {
    if (await target.evaluate((element) => element === document.activeElement)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`${name} never took the focus`);
}

test('checking in by keyboard alone, and the check-in survives a reload', async ({
  context,
  page,
}) => {
  await startWith(context, true);
  await page.goto('index.html');
  await storeReady(page);
  await addWalkingGoal(page);

  const opener = page.getByRole('button', { name: 'Check in', exact: true });
  await opener.focus();
  await page.keyboard.press('Enter');
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  await expect(dialog).toBeVisible();
  await expect(dialog).toContainText('Tuesday, Mar 4');
  // The day choice takes the first focus: nothing is checked in by a stray Enter.
  await expect(dialog.getByRole('button', { name: 'Today', exact: true })).toBeFocused();

  await tabTo(page, 'I did it today');
  await page.keyboard.press('Enter');
  const undo = dialog.getByRole('button', { name: 'Undo the check-in for Walks' });
  await expect(undo).toBeFocused();
  await expect(page.getByText('Checked in', { exact: true })).toBeVisible();
  await page.screenshot({ path: `${out}/e2e-checkin-saved.png` });

  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();
  await expect(opener).toBeFocused();
  expect((await checkIns(page)).map((c) => [c.value, c.date])).toEqual([[1, '2025-03-04']]);

  await page.reload();
  await storeReady(page);
  expect((await checkIns(page)).map((c) => [c.value, c.date])).toEqual([[1, '2025-03-04']]);
  // Walked today already: nothing is due until tomorrow.
  await opener.focus();
  await page.keyboard.press('Enter');
  await expect(dialog.getByRole('heading', { name: 'Nothing is due right now' })).toBeVisible();
});

async function dialogViolations(page: Page): Promise<{ rule: string; where: string[] }[]> {
  // Evaluated through the browser's debugging channel, which the page's policy does not govern.
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const axe = (window as unknown as { axe: typeof import('axe-core') }).axe;
    const results = await axe.run('[role="dialog"]');
    return results.violations.map((violation) => ({
      rule: violation.id,
      where: violation.nodes.map((node) => node.target.join(' ')),
    }));
  });
}

test('the example plan lists what is due, grouped by goal, and counts what is saved', async ({
  context,
  page,
}) => {
  await startWith(context, false);
  await page.setViewportSize({ width: 1280, height: 1000 });
  await page.goto('index.html');
  await storeReady(page);
  await page.getByRole('button', { name: 'Check in', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  const headings = dialog.getByRole('heading', { level: 3 });
  await expect(headings.first()).toBeVisible();
  const progress = dialog.getByRole('status');
  const listed = Number(/of (\d+) checked in/.exec(await progress.innerText())?.[1]);
  expect(listed).toBeGreaterThan(1);
  await page.screenshot({ path: `${out}/e2e-checkin-example.png` });

  await dialog.getByRole('button', { name: 'I did it today' }).first().click();
  await expect(progress).toHaveText(`1 of ${listed} checked in`);
  // Both row states, the counter and the note field, checked for accessibility.
  await dialog.getByRole('button', { name: 'More than once' }).first().click();
  await dialog.getByRole('button', { name: 'Add a note' }).click();
  await dialog.getByRole('button', { name: 'Another day' }).click();
  expect(await dialogViolations(page)).toEqual([]);
  await page.screenshot({ path: `${out}/e2e-checkin-example-saved.png` });
});

test('one way to know at a time: amounts by the hour and the faces drawn large', async ({
  context,
  page,
}) => {
  await startWith(context, false);
  await page.goto('index.html');
  await storeReady(page);
  const openFor = (measureId: string) =>
    page.evaluate((measureId) => {
      const store = (window as unknown as { __TOVRIKA_STORE__: StoreHandle }).__TOVRIKA_STORE__;
      store.setState({ checkInFor: measureId });
    }, measureId);
  const dialog = page.getByRole('dialog', { name: 'Check in' });

  await openFor('sm-sleep-0');
  await expect(dialog).toContainText('Sleep seven hours');
  const quick = dialog.getByRole('group', { name: 'Quick amounts for Hours I slept' });
  await expect(quick.getByRole('button')).toHaveText(['+6', '+7', '+8']);
  await expect(dialog.getByText('Today: 5.5 hours')).toBeVisible();
  await page.screenshot({ path: `${out}/e2e-checkin-hours.png` });
  await page.keyboard.press('Escape');

  await openFor('sm-friend-1');
  const faces = dialog.getByRole('radiogroup', { name: 'How connected I feel, today' });
  await page.screenshot({ path: `${out}/e2e-checkin-faces.png` });
  await faces.getByRole('radio', { name: 'Good' }).click();
  await expect(
    dialog.getByRole('button', { name: 'Undo the check-in for How connected I feel' }),
  ).toBeFocused();
});
