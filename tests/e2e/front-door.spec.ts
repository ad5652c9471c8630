import { expect, test, type Locator, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// A new plan's first run, from the name to a working Home, on a fixed Tuesday.
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';

test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'front-door-e2e-loaded', '2025-03-04');
});

function title(page: Page, name: string) {
  return page.getByRole('heading', { level: 1, name });
}

function controls(page: Page) {
  return page.getByRole('group', { name: 'Step controls' });
}

async function next(page: Page): Promise<void> {
  await controls(page)
    .getByRole('button', { name: /^(Continue|Start my plan)$/ })
    .click();
}

async function checked(page: Page, step: string, arrangement: string): Promise<void> {
  await page.screenshot({
    path: `${shots}/e2e-front-door-${arrangement}-${step}.png`,
    fullPage: true,
  });
  expect(await axeViolations(page)).toEqual([]);
  // Nothing runs off the side of the window.
  const { scrollWidth, innerWidth } = await page.evaluate(() => ({
    scrollWidth: document.documentElement.scrollWidth,
    innerWidth: window.innerWidth,
  }));
  expect(scrollWidth).toBeLessThanOrEqual(innerWidth);
}

test('the first run by pointer: five steps to a Home of goals that are due', async ({ page }) => {
  await page.goto('index.html#start');
  await expect(title(page, 'For My Eyes Only')).toBeVisible();

  // Spaces are no name: Continue stays and puts the focus in the name field.
  await page.locator('#start-name-input').fill('   ');
  await next(page);
  await expect(
    page.getByText('Add your name to continue. It is the only thing this step needs.'),
  ).toBeVisible();
  await expect(page.locator('#start-name-input')).toBeFocused();
  await page.locator('#start-name-input').fill('Sam');
  await page.locator('#start-short-1').fill('Walk 30 minutes, 4 days a week');
  await next(page);

  await expect(title(page, 'Get to know me')).toBeVisible();
  await page
    .getByRole('radiogroup', { name: 'I drink plenty of water through the day' })
    .getByRole('radio', { name: 'Strongly disagree', exact: true })
    .click();
  await expect(page.getByText('1 of 10 answered')).toBeVisible();
  await next(page);

  await expect(title(page, 'My profile')).toBeVisible();
  await expect(
    page.getByRole('region', { name: 'About me' }).getByText('Sam', { exact: true }),
  ).toBeVisible();
  await next(page);

  // Water rated lowest: Devon, the one with water among his topics, opens first.
  await expect(title(page, 'Borrow goals from example people')).toBeVisible();
  await expect(page.getByRole('heading', { name: "Devon's six goals" })).toBeVisible();
  await next(page);
  await expect(controls(page)).toContainText('Keep at least one goal to continue.');
  for (const name of ['Drink more water', 'Build some strength']) {
    const card = page.getByRole('article', { name });
    await card.getByRole('button', { name: /^Keep/ }).click();
  }
  await page.getByRole('button', { name: 'Turn into a goal' }).click();
  await page.getByRole('button', { name: /^Keep/ }).last().click();
  await expect(controls(page)).toContainText('3 kept');
  await next(page);

  await expect(title(page, 'Choose and rank')).toBeVisible();
  await expect(controls(page)).toContainText('3 active');
  // By keyboard: the first goal carried down one place.
  const grips = page.getByRole('button', { name: /^Drag to reorder: / });
  const first = (await grips.first().getAttribute('aria-label'))?.replace('Drag to reorder: ', '');
  await grips.first().focus();
  await page.keyboard.press('Space');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Space');
  await expect(
    page.getByRole('button', { name: /^Drag to reorder: / }).nth(1),
  ).toHaveAccessibleName(`Drag to reorder: ${first ?? ''}`);
  await next(page);

  await expect(page.getByText('Your plan is ready')).toBeVisible();
  await expect(page).toHaveURL(/#home$/);
  await expect(page.getByRole('heading', { level: 1, name: /Sam/ })).toBeVisible();
  // The new goals are due for their first check-in.
  await expect(page.getByRole('button', { name: /^Check in: / }).first()).toBeVisible();
  await page.reload();
  const stored = await page.evaluate(() => {
    const plan = JSON.parse(localStorage.getItem('tovrika.plan.v1') ?? 'null') as {
      goals: { name: string; state: string }[];
      profile: { onboardingDone: boolean; scorecardsSetUp: string[] };
    } | null;
    return plan && { goals: plan.goals.length, profile: plan.profile };
  });
  expect(stored?.goals).toBe(3);
  expect(stored?.profile.onboardingDone).toBe(true);
  expect(stored?.profile.scorecardsSetUp).toEqual(['healthy']);
  // From now on Getting Started is the hub.
  await page.goto('index.html#start');
  await expect(title(page, 'For My Eyes Only')).toHaveCount(0);
});

// Tab until the element has the focus, as a person with only a keyboard would.
async function tabTo(page: Page, target: Locator, most = 200): Promise<void> {
  for (let i = 0; i < most; i += 1) {
    if (await target.evaluate((element) => element === document.activeElement)) return;
    await page.keyboard.press('Tab');
  }
  throw new Error('The keyboard never reached the element');
}

test('the first run by keyboard only, left on its last step and taken up again', async ({
  page,
}) => {
  await page.goto('index.html#start');
  await expect(title(page, 'For My Eyes Only')).toBeVisible();
  await tabTo(page, page.locator('#start-name-input'));
  await page.keyboard.type('Kim');
  await tabTo(page, controls(page).getByRole('button', { name: 'Continue' }));
  await page.keyboard.press('Enter');

  await expect(title(page, 'Get to know me')).toBeFocused();
  const sleep = page.getByRole('radiogroup', { name: 'I wake up feeling rested most mornings' });
  await tabTo(page, sleep.getByRole('radio', { name: 'Strongly disagree', exact: true }));
  await page.keyboard.press('Space');
  await tabTo(page, controls(page).getByRole('button', { name: 'Continue' }));
  await page.keyboard.press('Enter');
  await expect(title(page, 'My profile')).toBeFocused();
  await tabTo(page, controls(page).getByRole('button', { name: 'Continue' }));
  await page.keyboard.press('Enter');

  // Sleep rated lowest: Marisol opens first.
  await expect(page.getByRole('heading', { name: "Marisol's six goals" })).toBeVisible();
  for (const name of ['Keep a steady bedtime', 'Take a quiet pause']) {
    await tabTo(page, page.getByRole('article', { name }).getByRole('button', { name: /^Keep/ }));
    await page.keyboard.press('Enter');
  }
  await expect(controls(page)).toContainText('2 kept');
  await tabTo(page, controls(page).getByRole('button', { name: 'Continue' }));
  await page.keyboard.press('Enter');

  await expect(title(page, 'Choose and rank')).toBeFocused();
  await tabTo(page, page.getByRole('button', { name: 'Move down: Keep a steady bedtime' }));
  await page.keyboard.press('Enter');
  const order = () =>
    page
      .getByRole('button', { name: /^Drag to reorder: / })
      .evaluateAll((grips) => grips.map((grip) => grip.getAttribute('aria-label')));
  const moved = await order();
  expect(moved[1]).toBe('Drag to reorder: Keep a steady bedtime');

  // Home and back: the run waits on the same step, in the same order.
  await page.goto('index.html#home');
  await page.goto('index.html#start');
  await expect(title(page, 'Choose and rank')).toBeVisible();
  expect(await order()).toEqual(moved);

  await tabTo(page, controls(page).getByRole('button', { name: 'Start my plan' }));
  await page.keyboard.press('Enter');
  await expect(page.getByText('Your plan is ready')).toBeVisible();
  await expect(page).toHaveURL(/#home$/);
});

for (const { name, width, height, scheme } of [
  { name: 'wide-light', width: 1280, height: 860, scheme: 'light' },
  { name: 'wide-dark', width: 1280, height: 860, scheme: 'dark' },
  { name: 'narrow-light', width: 390, height: 844, scheme: 'light' },
  { name: 'narrow-dark', width: 390, height: 844, scheme: 'dark' },
] as const) {
  test(`every step of the first run, ${name}: no accessibility violations`, async ({ page }) => {
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await page.setViewportSize({ width, height });
    await page.goto('index.html#start');
    await expect(title(page, 'For My Eyes Only')).toBeVisible();
    await page.locator('#start-name-input').fill('Sam');
    await checked(page, 'reflection', name);
    await next(page);
    await expect(title(page, 'Get to know me')).toBeVisible();
    await checked(page, 'knowme', name);
    await next(page);
    await expect(title(page, 'My profile')).toBeVisible();
    await checked(page, 'profile', name);
    await next(page);
    await expect(title(page, 'Borrow goals from example people')).toBeVisible();
    await page.getByRole('button', { name: /^Keep/ }).first().click();
    await page.getByRole('button', { name: /^Keep/ }).first().click();
    await checked(page, 'borrow', name);
    await next(page);
    await expect(title(page, 'Choose and rank')).toBeVisible();
    await page.getByRole('button', { name: 'My why and my target' }).first().click();
    await checked(page, 'rank', name);
  });
}
