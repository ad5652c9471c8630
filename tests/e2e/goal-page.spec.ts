import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// A goal's own page on the example plan for Tuesday 2025-03-04: reached from Home, checked in
// from, changed through its dialogs and panels, and looked at in both arrangements.
const today = exampleDay;

interface PlanData {
  goals: { id: string; name: string; state: string; endDate: string }[];
  measures: { id: string; goalId: string; label: string; target: number; role: string }[];
  checkIns: { measureId: string; date: string; value: number }[];
  actions: { goalId: string; text: string; doneDates: string[]; done: boolean }[];
  journal: { goalId?: string; text: string }[];
  points: { reason: string; amount: number }[];
}

interface StoreHandle {
  getState: () => { data: PlanData };
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'goal-page-e2e-loaded', today);
});

function planOf(page: Page): Promise<PlanData> {
  return page.evaluate(() => (window.__TOVRIKA_STORE__ as StoreHandle).getState().data);
}

async function openGoal(page: Page, id: string): Promise<void> {
  await page.evaluate((id) => {
    window.location.hash = `goal.${id}`;
  }, id);
  await expect(page.getByRole('region', { name: 'Am I on pace?' })).toBeVisible();
}

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`a goal page, ${name}, ${scheme}: whole and accessible`, async ({ page }) => {
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme: scheme });
    await openWithPlan(page);
    await openGoal(page, 'sg-exercise');
    await expect(
      page.getByRole('heading', { level: 1, name: 'Get regular exercise' }),
    ).toBeVisible();
    await page.screenshot({ path: `${shots}/e2e-goal-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('from Home to a goal, a check-in, a Me Action ticked and a journal entry', async ({
  page,
}) => {
  await openWithPlan(page);
  const focus = page.locator('[data-tile="focus"]');
  const first = focus.getByRole('button').first();
  const name = (await first.locator('.home-row-label').textContent()) ?? '';
  await first.click();
  await expect(page).toHaveURL(/#goal\./);
  await expect(page.getByRole('heading', { level: 1, name: name.trim() })).toBeVisible();
  const goalId = decodeURIComponent(new URL(page.url()).hash.slice('#goal.'.length));

  // Check in from the page's own button.
  const before = (await planOf(page)).checkIns.length;
  await page.getByRole('button', { name: 'Check in', exact: true }).last().click();
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  await dialog.locator('.checkin-quick button, button:has-text("I did it today")').first().click();
  await expect.poll(async () => (await planOf(page)).checkIns.length).toBe(before + 1);
  await page.keyboard.press('Escape');
  await expect(dialog).toBeHidden();

  // A Me Action added and ticked.
  await page.getByRole('button', { name: 'Add a Me Action' }).first().click();
  const add = page.getByRole('dialog', { name: 'Add a Me Action' });
  await add.getByRole('textbox', { name: 'What will I do?' }).fill('Stretch after lunch');
  await add.getByRole('button', { name: 'Add Me Action' }).click();
  await expect(add).toBeHidden();
  await page.getByRole('checkbox', { name: 'Stretch after lunch: done' }).click();
  await expect
    .poll(async () => (await planOf(page)).actions.find((a) => a.text === 'Stretch after lunch'))
    .toMatchObject({ goalId, done: true });

  // A journal entry about this goal.
  await page
    .getByRole('textbox', { name: 'Write a journal entry about this goal' })
    .fill('  The walk at lunch helped.  ');
  await page.getByRole('button', { name: 'Save entry' }).click();
  await expect
    .poll(async () => (await planOf(page)).journal.find((j) => j.goalId === goalId)?.text)
    .toBe('The walk at lunch helped.');
  await expect(page.getByText('The walk at lunch helped.')).toBeVisible();
});

test("a slipping goal offers Ostrel's route, and once dismissed a lower target by hand", async ({
  page,
}) => {
  await openWithPlan(page);
  await openGoal(page, 'sg-certificate');
  // A moment after the plan opens, Ostrel proposes a course correction for this goal, and
  // the panel offers its options until it is decided.
  const panel = page.getByRole('region', { name: 'Adjust the route' });
  await expect(panel.getByText('Ostrel proposes')).toBeVisible();
  await expect(panel.getByRole('button', { name: 'Approve: Move the date' })).toBeVisible();
  await panel.getByRole('button', { name: 'Dismiss' }).click();
  await expect(page.getByText('The last two weeks came in under 70%')).toBeVisible();
  await page.getByRole('button', { name: 'Lower my target' }).click();
  const dialog = page.getByRole('dialog', { name: 'Lower my target' });
  await expect(dialog.getByText('Hours I studied')).toBeVisible();
  await dialog.getByRole('textbox', { name: 'My target, a number' }).fill('3');
  await dialog.getByRole('button', { name: 'Save changes' }).click();
  await expect(dialog).toBeHidden();
  await expect
    .poll(async () => (await planOf(page)).measures.find((m) => m.id === 'sm-certificate-0'))
    .toMatchObject({ target: 3 });
  await expect(
    page.getByText('My target is 3 hours per week now.', { exact: false }),
  ).toBeVisible();
});

test('a way to know removed, but never the last one', async ({ page }) => {
  await openWithPlan(page);
  await openGoal(page, 'sg-exercise');
  await page.getByRole('button', { name: 'Edit Days I exercised' }).click();
  let dialog = page.getByRole('dialog', { name: "Edit how I'll know" });
  await expect(
    dialog.getByText('This is the only What I do on this goal.', { exact: false }),
  ).toBeVisible();
  await expect(dialog.getByRole('button', { name: 'Remove' })).toHaveCount(0);
  await dialog.getByRole('button', { name: 'Cancel' }).click();

  await page.getByRole('button', { name: 'Edit Resting heart rate' }).click();
  dialog = page.getByRole('dialog', { name: "Edit how I'll know" });
  await dialog.getByRole('button', { name: 'Remove', exact: true }).click();
  await dialog.getByRole('button', { name: 'Remove it and its check-ins' }).click();
  await expect(dialog).toBeHidden();
  expect((await planOf(page)).measures.filter((m) => m.goalId === 'sg-exercise')).toHaveLength(1);

  await page.getByRole('button', { name: 'Edit Days I exercised' }).click();
  await expect(
    page.getByText('A goal needs at least one way to know how it is going, so this one stays.'),
  ).toBeVisible();
});

test('the Me Action dialog by keyboard alone', async ({ page }) => {
  await openWithPlan(page);
  await openGoal(page, 'sg-exercise');
  await page.getByRole('button', { name: 'Add a Me Action' }).focus();
  await page.keyboard.press('Enter');
  const dialog = page.getByRole('dialog', { name: 'Add a Me Action' });
  const field = dialog.getByRole('textbox', { name: 'What will I do?' });
  await expect(field).toBeFocused();
  // Saving empty shows the problem and keeps the dialog.
  await page.keyboard.press('Enter');
  await expect(dialog.getByText('Say what the step is', { exact: false })).toBeVisible();
  await page.keyboard.type('Walk to the shops');
  // To the habit switch and back to the field, then Enter saves.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Shift+Tab');
  await expect(field).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(dialog).toBeHidden();
  expect((await planOf(page)).actions.some((a) => a.text === 'Walk to the shops')).toBe(true);
  await page.getByRole('button', { name: 'Edit Walk to the shops' }).focus();
  await page.keyboard.press('Enter');
  const edit = page.getByRole('dialog', { name: 'Edit Me Action' });
  await expect(edit).toBeVisible();
  await page.keyboard.press('Escape');
  await expect(edit).toBeHidden();
});

test('the phone shows one part at a time and the connections under every part', async ({
  page,
}) => {
  await page.setViewportSize({ width: 420, height: 900 });
  await openWithPlan(page);
  await openGoal(page, 'sg-exercise');
  const parts = page.getByRole('group', { name: 'Parts of this goal' });
  const cases = [
    ['Ways to know', 'Add another way to know'],
    ['Actions', 'Add a Me Action'],
    ['Journal', 'Save entry'],
    ['Progress', 'Pace to my target'],
  ] as const;
  for (const [part, shown] of cases) {
    await parts.getByRole('button', { name: part }).click();
    await expect(page.getByText(shown).first()).toBeVisible();
    await expect(page.getByRole('button', { name: 'Open the map' })).toBeVisible();
  }
});

test('more time and an ended goal marked done, then the goal removed', async ({ page }) => {
  await openWithPlan(page);
  await openGoal(page, 'sg-exercise');
  await page.getByRole('button', { name: 'Goal settings' }).click();
  const settings = page.getByRole('dialog', { name: 'Goal settings' });
  await expect(settings.getByText('Healthy Me. Started Nov 25.')).toBeVisible();
  await settings.getByRole('button', { name: 'Cancel' }).click();

  // Ended two days ago: the evaluation panel, and more time counts from today.
  await page.evaluate(() => {
    const store = window.__TOVRIKA_STORE__ as {
      actions: { updateGoal: (id: string, fields: object) => unknown };
    };
    store.actions.updateGoal('sg-exercise', { endDate: '2025-03-02' });
  });
  await expect(page.getByRole('heading', { name: 'Time to evaluate' })).toBeVisible();
  await page.getByRole('button', { name: 'Give it more time' }).click();
  const move = page.getByRole('dialog', { name: 'Move the date' });
  // Ended: the chips count from today.
  await move.getByRole('button', { name: '4 weeks later' }).click();
  await expect(move.getByText('Ends Apr 1. 28 days left.', { exact: false })).toBeVisible();
  await move.getByRole('button', { name: 'Move the date' }).click();
  await expect
    .poll(async () => (await planOf(page)).goals.find((g) => g.id === 'sg-exercise')?.endDate)
    .toBe('2025-04-01');
  await expect(page.getByRole('heading', { name: 'Time to evaluate' })).toBeHidden();

  // Ended again, then marked done: 25 points on the rail.
  await page.evaluate(() => {
    const store = window.__TOVRIKA_STORE__ as {
      actions: { updateGoal: (id: string, fields: object) => unknown };
    };
    store.actions.updateGoal('sg-exercise', { endDate: '2025-03-02' });
  });
  const points = page.locator('.person-points');
  await expect(points).toHaveText('240 points');
  await page.getByRole('button', { name: 'I got there' }).click();
  await expect(points).toHaveText('265 points');
  await expect(page.getByText('This goal is done', { exact: true })).toBeVisible();

  // The last way to know stays; the goal goes, and Home no longer lists it.
  await page.getByRole('button', { name: 'Goal settings' }).click();
  const remove = page.getByRole('dialog', { name: 'Goal settings' });
  await remove.getByRole('button', { name: 'Remove goal' }).click();
  await remove.getByRole('button', { name: 'Remove it with its check-ins' }).click();
  await expect(page).toHaveURL(/#scorecard\.healthy/);
  expect((await planOf(page)).goals.some((g) => g.id === 'sg-exercise')).toBe(false);
  await page.evaluate(() => {
    window.location.hash = 'home';
  });
  await expect(page.getByRole('heading', { level: 1, name: 'Hello, Jordan' })).toBeVisible();
  await expect(page.getByText('Get regular exercise')).toHaveCount(0);
});
