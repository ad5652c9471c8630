import { expect, test, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// "For My Eyes Only" on a new, empty plan: answered by pointer and by keyboard, kept over a
// reload, with the support card where it belongs, in both schemes and both layouts.
const today = '2025-03-04';
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';
const supportHeading = 'You do not have to carry this alone.';

// Only the first load of a test starts fresh; a reload reads what was saved.
test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'reflection-e2e-loaded', today);
});

async function open(page: Page): Promise<void> {
  await page.goto('index.html#start.reflection');
  await expect(page.locator('#start-name-input')).toBeVisible();
}

function slider(page: Page, question: string) {
  return page.getByRole('radiogroup', { name: question });
}

// The card that follows a field, inside that field's own block.
function cardAfter(page: Page, fieldId: string) {
  return page
    .locator(`.reflection-question:has(#${fieldId}), li:has(#${fieldId})`)
    .getByRole('note', { name: supportHeading });
}

test('answers given by pointer are kept over a reload', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await open(page);

  await page.locator('#start-name-input').click();
  await page.keyboard.type('  Sam');
  await page
    .getByRole('radiogroup', { name: "Today's mood" })
    .getByRole('radio', { name: 'Good' })
    .click();
  await page.locator('#start-r-01').click();
  await page.keyboard.type('Coffee on the porch, then a long walk.');
  await slider(page, 'How full does my life feel right now?')
    .getByRole('radio', { name: 'Leaning toward: Full in a good way' })
    .click();
  await slider(page, 'How hopeful do I feel about the year ahead?')
    .getByRole('radio', { name: 'In between' })
    .click();

  await expect(page.getByRole('textbox', { name: /^Short-term goal \d$/ })).toHaveCount(2);
  await page.getByRole('textbox', { name: 'Short-term goal 1' }).fill('Walk every morning');
  await page.getByRole('textbox', { name: 'Short-term goal 2' }).fill('Sleep by 11');
  await expect(page.getByRole('textbox', { name: /^Short-term goal \d$/ })).toHaveCount(3);
  await page.getByRole('textbox', { name: 'Long-term goal 1' }).fill('Run a half marathon');

  await page.locator('#start-mission-input').fill('Something of my own');
  const examples = page.locator('.reflection-examples button');
  const third = examples.nth(2);
  const borrowed = (await third.textContent()) ?? '';
  await third.click();
  await expect(page.locator('#start-mission-input')).toHaveValue(borrowed);
  await expect(third).toHaveAttribute('aria-pressed', 'true');
  await page.getByRole('button', { name: 'A home full of people' }).click();

  await page.reload();
  await expect(page.locator('#start-name-input')).toHaveValue('  Sam');
  await expect(
    page.getByRole('radiogroup', { name: "Today's mood" }).getByRole('radio', { name: 'Good' }),
  ).toHaveAttribute('aria-checked', 'true');
  await expect(page.locator('#start-r-01')).toHaveValue('Coffee on the porch, then a long walk.');
  await expect(
    slider(page, 'How full does my life feel right now?').getByRole('radio', {
      name: 'Leaning toward: Full in a good way',
    }),
  ).toHaveAttribute('aria-checked', 'true');
  await expect(
    slider(page, 'How hopeful do I feel about the year ahead?').getByRole('radio', {
      name: 'In between',
    }),
  ).toHaveAttribute('aria-checked', 'true');
  await expect(page.getByRole('textbox', { name: 'Short-term goal 2' })).toHaveValue('Sleep by 11');
  await expect(page.getByRole('textbox', { name: /^Short-term goal \d$/ })).toHaveCount(3);
  await expect(page.getByRole('textbox', { name: 'Long-term goal 1' })).toHaveValue(
    'Run a half marathon',
  );
  await expect(page.locator('#start-mission-input')).toHaveValue(borrowed);
  await expect(page.locator('.reflection-examples button').nth(2)).toHaveAttribute(
    'aria-pressed',
    'true',
  );
  await expect(page.locator('#start-vision-input')).toHaveValue(/^My table is often crowded/);
  await expect(page.getByRole('button', { name: 'A home full of people' })).toHaveAttribute(
    'aria-pressed',
    'true',
  );
});

test('answers given by keyboard alone are kept over a reload', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await open(page);

  await page.locator('#start-name-input').focus();
  await page.keyboard.type('Ana');
  // The mood: Tab lands on the first face, the arrows walk, Space picks.
  await page.keyboard.press('Tab');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Space');
  await page.keyboard.press('Tab');
  await expect(page.locator('#start-r-01')).toBeFocused();
  await page.keyboard.type('Slow breakfast.');
  await page.keyboard.press('Tab');
  await page.keyboard.press('End');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('Enter');

  // Goal lines: the third field appears as the second is filled, and Tab reaches it.
  await page.locator('#start-short-1').focus();
  await page.keyboard.type('Stretch daily');
  await page.keyboard.press('Tab');
  await page.keyboard.type('Cook at home');
  await page.keyboard.press('Tab');
  await expect(page.locator('#start-short-3')).toBeFocused();
  await page.keyboard.type('Call my sister');

  // The mission: on to the next page of examples, then borrow its first.
  await page.locator('#start-mission-input').focus();
  await page.keyboard.press('Tab');
  await expect(page.getByRole('button', { name: 'Show other examples' })).toBeFocused();
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  const first = page.locator('.reflection-examples button').first();
  await expect(first).toBeFocused();
  const borrowed = (await first.textContent()) ?? '';
  await page.keyboard.press('Space');
  await expect(first).toHaveAttribute('aria-pressed', 'true');

  await page.reload();
  await expect(page.locator('#start-name-input')).toHaveValue('Ana');
  await expect(
    page.getByRole('radiogroup', { name: "Today's mood" }).getByRole('radio', { name: 'Okay' }),
  ).toHaveAttribute('aria-checked', 'true');
  await expect(page.locator('#start-r-01')).toHaveValue('Slow breakfast.');
  await expect(
    slider(page, 'How full does my life feel right now?').getByRole('radio', {
      name: 'Leaning toward: Full in a good way',
    }),
  ).toHaveAttribute('aria-checked', 'true');
  await expect(page.locator('#start-short-3')).toHaveValue('Call my sister');
  await expect(page.locator('#start-mission-input')).toHaveValue(borrowed);
  // The examples start again on their first page, where the borrowed one is not.
  await expect(page.locator('.reflection-examples button[aria-pressed="true"]')).toHaveCount(0);
});

test('the support card follows a worrying answer and nothing else', async ({ page }) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await open(page);
  await page.locator('#start-r-11').fill('I put things off when work gets busy.');
  await page.locator('#start-r-10').fill('Lately I feel like I want to die.');
  await expect(cardAfter(page, 'start-r-10')).toBeVisible();
  await expect(cardAfter(page, 'start-r-11')).toHaveCount(0);
  await expect(page.getByRole('note', { name: supportHeading })).toHaveCount(1);
  await expect(cardAfter(page, 'start-r-10')).toContainText('988');

  await page.locator('#start-r-10').fill('Lately I feel tired.');
  await expect(page.getByRole('note', { name: supportHeading })).toHaveCount(0);
});

const arrangements = [
  { name: 'wide', width: 1280, height: 900, scheme: 'light' },
  { name: 'wide', width: 1280, height: 900, scheme: 'dark' },
  { name: 'narrow', width: 390, height: 844, scheme: 'light' },
  { name: 'narrow', width: 390, height: 844, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`the body in the ${name} layout (${width} px), ${scheme}, has no accessibility violations`, async ({
    page,
  }) => {
    const errors: string[] = [];
    page.on('pageerror', (error) => errors.push(error.message));
    await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
    await page.setViewportSize({ width, height });
    await open(page);
    await page.locator('#start-name-input').fill('Sam');
    await page.getByRole('radio', { name: 'Great' }).click();
    await page.locator('#start-r-01').fill('Coffee on the porch, then a long walk with the dog.');
    await page.locator('#start-r-10').fill('Some days I think about self-harm.');
    await page.getByRole('textbox', { name: 'Short-term goal 1' }).fill('Walk every morning');
    await page.getByRole('textbox', { name: 'Short-term goal 2' }).fill('Sleep by 11');
    await page.locator('.reflection-examples button').nth(1).click();
    await page.getByRole('button', { name: 'Calm about my money' }).click();
    await expect(page.getByRole('note', { name: supportHeading })).toHaveCount(1);

    // The two goal-line lists sit side by side on the desk and stack on a phone.
    const [short, long] = await Promise.all(
      ['#start-short-1', '#start-long-1'].map((id) => page.locator(id).boundingBox()),
    );
    expect(short !== null && long !== null).toBe(true);
    if (short !== null && long !== null) {
      if (name === 'wide') expect(Math.abs(short.y - long.y)).toBeLessThan(2);
      else expect(long.y).toBeGreaterThan(short.y + short.height);
    }
    // Nothing sticks out sideways on a phone.
    expect(await page.evaluate(() => document.documentElement.scrollWidth)).toBeLessThanOrEqual(
      width,
    );

    await page.screenshot({ path: `${shots}/reflection-${name}-${scheme}.png`, fullPage: true });
    for (const part of ['start-about', 'start-goals', 'start-mission']) {
      await page
        .locator(`#${part}, section[aria-labelledby="${part}-title"]`)
        .first()
        .screenshot({ path: `${shots}/reflection-${name}-${scheme}-${part}.png` });
    }
    expect(errors).toEqual([]);
    expect(await axeViolations(page)).toEqual([]);
  });
}
