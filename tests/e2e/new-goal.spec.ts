import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// The goal builder: a goal from a sentence, from the library, or refused until it is complete.
const today = '2025-03-04';
const out = process.env.TOVRIKA_E2E_OUT ?? fileURLToPath(new URL('../../build', import.meta.url));

interface StoreHandle {
  getState: () => {
    data: {
      goals: { id: string; name: string; state: string }[];
      measures: { goalId: string; label: string }[];
      checkIns: unknown[];
    };
  };
}

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'new-goal-e2e-loaded', today);
});

async function openBuilder(page: Page, scorecardId?: string): Promise<void> {
  await page.goto(`index.html#newGoal${scorecardId === undefined ? '' : `.${scorecardId}`}`);
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await expect(page.getByRole('heading', { name: 'The goal card' })).toBeVisible();
}

function planOf(page: Page) {
  return page.evaluate(() => (window.__TOVRIKA_STORE__ as StoreHandle).getState().data);
}

const nameField = (page: Page) => page.getByRole('textbox', { name: /^Goal/ });

test("from Home's rail to a goal drafted from a sentence, then its first check-in", async ({
  page,
}) => {
  await page.goto('index.html');
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await page.getByRole('button', { name: 'Check in', exact: true }).click();
  await page
    .getByRole('dialog', { name: 'Check in' })
    .getByRole('button', { name: 'Add a goal' })
    .click();
  await expect(page).toHaveURL(/#newGoal$/);
  await expect(page.getByRole('heading', { level: 1, name: 'New goal' })).toBeVisible();

  await page.getByRole('textbox', { name: 'Say it in a sentence' }).fill('Walk 10,000 steps a day');
  await page.getByRole('button', { name: 'Draft it' }).click();
  await expect(
    page.getByRole('status').filter({ hasText: 'Ostrel drafted this card' }),
  ).toBeVisible();
  await expect(nameField(page)).not.toHaveValue('');
  await expect(page.getByText('10,000 steps per day')).toBeVisible();
  await page.getByRole('button', { name: 'Save goal' }).click();

  await expect(page).toHaveURL(/#goal\./);
  await expect(page.getByText('Goal saved')).toBeVisible();
  const plan = await planOf(page);
  expect(plan.goals).toHaveLength(1);
  expect(plan.measures.map((m) => m.label)).toEqual(['Steps per day']);

  await page.getByRole('navigation').getByRole('button', { name: 'Home' }).first().click();
  await expect(page.getByText('Steps per day').first()).toBeVisible();
  await page.getByRole('button', { name: 'Check in', exact: true }).click();
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  await dialog
    .getByRole('group', { name: 'Quick amounts for Steps per day' })
    .getByRole('button')
    .first()
    .click();
  await expect.poll(async () => (await planOf(page)).checkIns.length).toBe(1);
});

test('a library goal fills the card and saves as it came', async ({ page }) => {
  await openBuilder(page, 'healthy');
  await page.getByRole('button', { name: 'Pick from the library' }).click();
  const picker = page.getByRole('dialog', { name: 'Pick from the library' });
  await picker.getByRole('button', { name: /^Get regular exercise/ }).click();
  await expect(picker).toBeHidden();
  await expect(
    page.getByRole('status').filter({ hasText: 'Filled in from the library' }),
  ).toBeVisible();
  await expect(nameField(page)).toHaveValue('Get regular exercise');
  await expect(page.getByRole('button', { name: '2 months' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  await expect(
    page.getByText('Your why: I want more energy for the people and things I love.'),
  ).toBeVisible();
  await page.getByRole('button', { name: 'Save goal' }).click();
  await expect(page).toHaveURL(/#goal\./);
  const plan = await planOf(page);
  expect(plan.goals.map((g) => g.name)).toEqual(['Get regular exercise']);
  expect(plan.measures).toHaveLength(2);
});

test('a card with two problems names them, counts them and goes to the first', async ({ page }) => {
  await openBuilder(page, 'healthy');
  const measures = page.getByRole('group', { name: /How I'll know/ });
  await measures
    .getByRole('combobox', { name: 'What kind of number is it?' })
    .selectOption('howMuch');
  await measures.getByRole('textbox', { name: /How I'll know/ }).fill('Steps');
  await measures.getByRole('textbox', { name: 'My target, a number' }).fill('7000');
  await page.getByRole('button', { name: 'Save goal' }).click();
  await expect(page.getByText('2 things above still need filling in.')).toBeVisible();
  await expect(
    page.getByText('Give your goal a short name, like "Get regular exercise".'),
  ).toBeVisible();
  await expect(measures.getByText('Add a unit, like days or minutes.')).toBeVisible();
  await expect(nameField(page)).toBeFocused();
  expect((await planOf(page)).goals).toHaveLength(0);
});

test('by keyboard alone from the sentence to a saved goal', async ({ page }) => {
  await openBuilder(page, 'people');
  const sentence = page.getByRole('textbox', { name: 'Say it in a sentence' });
  await sentence.focus();
  await page.keyboard.type('Call Mom twice a week');
  await page.keyboard.press('Enter');
  await expect(
    page.getByRole('status').filter({ hasText: 'Ostrel drafted this card' }),
  ).toBeVisible();
  const save = page.getByRole('button', { name: 'Save goal' });
  for (let presses = 0; presses < 80; ++presses) {
    if (await save.evaluate((element) => element === document.activeElement)) break;
    await page.keyboard.press('Tab');
  }
  await expect(save).toBeFocused();
  await page.keyboard.press('Enter');
  await expect(page).toHaveURL(/#goal\./);
  expect((await planOf(page)).goals).toHaveLength(1);
});

const arrangements = [
  { name: 'wide', width: 1280, height: 860, scheme: 'light' },
  { name: 'wide', width: 1280, height: 860, scheme: 'dark' },
  { name: 'narrow', width: 390, height: 844, scheme: 'light' },
  { name: 'narrow', width: 390, height: 844, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the builder and the picker, ${name} (${width} px), ${scheme}`, async ({ page }) => {
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await page.setViewportSize({ width, height });
    const shot = (what: string) =>
      page.screenshot({
        path: `${out}/e2e-new-goal-${what}-${name}-${scheme}.png`,
        fullPage: true,
      });

    await openBuilder(page, 'healthy');
    await shot('empty');
    expect(await axeViolations(page)).toEqual([]);

    await page.getByRole('button', { name: 'Save goal' }).click();
    await expect(page.getByText(/things? above still needs? filling in/)).toBeVisible();
    await shot('problems');
    expect(await axeViolations(page)).toEqual([]);

    await page
      .getByRole('textbox', { name: 'Say it in a sentence' })
      .fill('Walk 10,000 steps a day');
    await page.getByRole('button', { name: 'Draft it' }).click();
    await expect(nameField(page)).not.toHaveValue('');
    await shot('drafted');
    await page.getByRole('heading', { name: /Is it SMART/ }).scrollIntoViewIfNeeded();
    await page.screenshot({ path: `${out}/e2e-new-goal-smart-${name}-${scheme}.png` });
    expect(await axeViolations(page)).toEqual([]);

    await page.getByRole('button', { name: 'Pick from the library' }).click();
    const picker = page.getByRole('dialog', { name: 'Pick from the library' });
    await expect(picker).toBeVisible();
    await picker.getByRole('searchbox', { name: 'Search the library' }).fill('sleep');
    await page.screenshot({ path: `${out}/e2e-new-goal-picker-${name}-${scheme}.png` });
    expect(await axeViolations(page)).toEqual([]);
    expect(errors).toEqual([]);
  });
}
