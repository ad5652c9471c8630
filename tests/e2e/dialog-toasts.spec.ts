import { fileURLToPath } from 'node:url';
import { expect, test, type Page } from '@playwright/test';

const shot = (name: string) =>
  fileURLToPath(new URL(`../../build/e2e-dialog-toasts-${name}.png`, import.meta.url));

// The example plan of a fixed day: a dozen goals, many of them due.
test.beforeEach(async ({ context }) => {
  await context.addInitScript(() => {
    (window as unknown as { __TOVRIKA__: object }).__TOVRIKA__ = {
      today: '2025-03-04',
      expose: true,
    };
  });
});

interface Box {
  readonly x: number;
  readonly y: number;
  readonly width: number;
  readonly height: number;
}

function overlaps(a: Box, b: Box): boolean {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The toasts a person can see, and the dialog's controls (its head, the day choice, the date
// field and every button and field of its rows).
async function toastsOverControls(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const boxes = (selector: string, within: ParentNode = document) =>
      Array.from(within.querySelectorAll<HTMLElement>(selector))
        .map((element) => ({ element, box: element.getBoundingClientRect() }))
        .filter(({ box }) => box.width > 0 && box.height > 0);
    const dialog = document.querySelector('[role="dialog"]');
    if (dialog === null) return ['no dialog'];
    const toasts = boxes('.toast');
    const controls = boxes('button, input, .dialog-title', dialog);
    const found: string[] = [];
    for (const toast of toasts) {
      for (const control of controls) {
        const a = toast.box;
        const b = control.box;
        if (a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom) {
          found.push(
            `"${toast.element.textContent}" over ${control.element.getAttribute('aria-label') ?? control.element.textContent ?? ''}`,
          );
        }
      }
    }
    return found;
  });
}

for (const { name, size } of [
  { name: 'wide', size: { width: 1280, height: 860 } },
  { name: 'phone', size: { width: 420, height: 760 } },
]) {
  test(`quick check-ins leave the dialog's controls clear of their toasts, ${name}`, async ({
    page,
  }) => {
    await page.emulateMedia({ reducedMotion: 'reduce' });
    await page.setViewportSize(size);
    await page.goto('index.html');
    await page.waitForFunction(() => '__TOVRIKA_STORE__' in window);
    await page.getByRole('button', { name: 'Check in', exact: true }).click();
    const dialog = page.getByRole('dialog', { name: 'Check in' });
    await expect(dialog).toBeVisible();

    // A quick check-in on every row that is due (five in the example plan), each with its own
    // toast.
    const did = dialog.getByRole('button', { name: 'I did it today' });
    let saved = 0;
    while ((await did.count()) > 0 && saved < 6) {
      await did.first().click();
      saved += 1;
    }
    expect(saved).toBeGreaterThanOrEqual(4);
    await expect(page.locator('.toasts .toast')).toHaveCount(saved);
    await expect(page.locator('.toast').last()).toBeVisible();

    await dialog.getByRole('button', { name: 'Another day' }).click();
    const dateField = dialog.getByLabel('Day of the check-in');
    if (name === 'wide') await expect(dateField).toBeVisible();
    await page.screenshot({ path: shot(name) });
    expect(await toastsOverControls(page)).toEqual([]);

    // The newest toast still shows, above the dialog.
    const toast = await page.locator('.toast').last().boundingBox();
    const box = await dialog.boundingBox();
    expect(toast).not.toBeNull();
    expect(box).not.toBeNull();
    if (toast !== null && box !== null) expect(overlaps(toast, box)).toBe(false);
  });
}
