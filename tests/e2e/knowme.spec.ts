import { expect, test, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// Get to know me and the personality questions, as pages of their own, on an empty plan.
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';

// Only the first load of a test starts fresh; a reload reads what was saved.
test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'knowme-e2e-loaded', '2025-03-04');
});

async function open(page: Page, address: string, title: string): Promise<void> {
  await page.goto(`index.html#${address}`);
  await expect(page.getByRole('heading', { level: 1, name: title })).toBeVisible();
}

function scale(page: Page, label: string) {
  return page.getByRole('radiogroup', { name: label });
}

test('every kind of question answered by pointer and by keyboard is kept over a reload', async ({
  page,
}) => {
  await open(page, 'start.knowme', 'Get to know me');
  // By pointer: a statement, a style question and a personality statement.
  await scale(page, 'I move my body most days')
    .getByRole('radio', { name: 'Agree', exact: true })
    .click();
  await expect(page.getByText('1 of 10 answered')).toBeVisible();
  await scale(page, 'How do I usually show up in a group?')
    .getByRole('radio', { name: 'Outgoing and talkative', exact: true })
    .click();
  await page.getByRole('button', { name: /Want to go deeper\?/ }).click();
  await scale(page, 'I am the life of the party')
    .getByRole('radio', { name: 'Not like me', exact: true })
    .click();

  // By keyboard only: into the scale with Tab, along it with the arrows, chosen with Space.
  await scale(page, 'I drink plenty of water through the day')
    .getByRole('radio', { name: 'Strongly disagree', exact: true })
    .focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  await page.keyboard.press('Tab');
  await expect(
    scale(page, 'I am up to date on my routine checkups').getByRole('radio', {
      name: 'Strongly disagree',
      exact: true,
    }),
  ).toBeFocused();
  await page.keyboard.press('End');
  await page.keyboard.press('Enter');
  await scale(page, 'When do I feel most awake and ready to go?')
    .getByRole('radio', { name: 'Night owl', exact: true })
    .focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  await scale(page, "I sympathize with others' feelings")
    .getByRole('radio', { name: 'Not like me', exact: true })
    .focus();
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  await expect(page.getByText('3 of 10 answered')).toBeVisible();
  await expect(page.getByText('2 of 20 answered', { exact: true })).toBeVisible();

  await page.reload();
  await expect(page.getByRole('heading', { level: 1, name: 'Get to know me' })).toBeVisible();
  const chosen = async (label: string) =>
    scale(page, label).getByRole('radio', { checked: true }).getAttribute('aria-label');
  expect(await chosen('I move my body most days')).toBe('Agree');
  expect(await chosen('I drink plenty of water through the day')).toBe('Disagree');
  expect(await chosen('I am up to date on my routine checkups')).toBe('Strongly agree');
  expect(await chosen('How do I usually show up in a group?')).toBe('Outgoing and talkative');
  expect(await chosen('When do I feel most awake and ready to go?')).toBe(
    'Leaning toward: Night owl',
  );
  const plan = await page.evaluate(() => {
    const raw = localStorage.getItem('tovrika.plan.v1');
    return raw === null ? null : (JSON.parse(raw) as { personality: object; style: object });
  });
  expect(plan?.personality).toEqual({ 'ipip-outgoing-1': 1, 'ipip-warm-1': 4 });
  expect(plan?.style).toEqual({ extrovert: 10, earlyBird: -5 });
});

for (const { name, width, height, scheme } of [
  { name: 'wide', width: 1280, height: 860, scheme: 'light' },
  { name: 'wide', width: 1280, height: 860, scheme: 'dark' },
  { name: 'phone', width: 390, height: 844, scheme: 'light' },
  { name: 'phone', width: 390, height: 844, scheme: 'dark' },
] as const) {
  test(`the personality page with a trait found, ${name}, ${scheme}: no accessibility violations`, async ({
    page,
  }) => {
    await page.emulateMedia({ colorScheme: scheme });
    await page.setViewportSize({ width, height });
    await open(page, 'start.personality', 'Want to go deeper?');
    for (const label of ['I get chores done right away', 'I like order']) {
      await scale(page, label).getByRole('radio', { name: 'A lot like me', exact: true }).click();
    }
    for (const label of [
      'I often forget to put things back in their proper place',
      'I make a mess of things',
    ]) {
      await scale(page, label).getByRole('radio', { name: 'Not like me', exact: true }).click();
    }
    await expect(
      page.getByText('You like order and tend to get things done right away.'),
    ).toBeVisible();
    await expect(page.getByText('0 of 4 answered so far.').first()).toBeVisible();
    await page.screenshot({
      path: `${shots}/e2e-personality-${name}-${scheme}.png`,
      fullPage: true,
    });
    expect(await axeViolations(page)).toEqual([]);

    await open(page, 'start.knowme', 'Get to know me');
    await page.getByRole('button', { name: /Want to go deeper\?/ }).click();
    await page.screenshot({ path: `${shots}/e2e-knowme-${name}-${scheme}.png`, fullPage: true });
    expect(await axeViolations(page)).toEqual([]);
  });
}
