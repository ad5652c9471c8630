import { expect, test, type Page } from '@playwright/test';
import { axeViolations, startEmptyOnFirstLoad } from './support';

// "My profile" on a new plan: the photo shrunk in Chromium, the answers it reflects back, and
// how it looks in both schemes at a phone's and a desk's width.
const today = '2025-03-04';
const shots = process.env.TOVRIKA_E2E_SHOTS ?? '../../build';
const refused = 'That file could not be read as a picture. Try a JPEG or PNG.';

type Action = (...args: unknown[]) => { ok: boolean };
interface StoreHandle {
  actions: Record<string, Action>;
  getState: () => { data: { profile: { photo?: string } } };
  setState: (part: { toasts: [] }) => void;
}

declare global {
  interface Window {
    __TOVRIKA_STORE__?: unknown;
  }
}

// Only the first load of a test starts fresh; a reload reads what was saved.
test.beforeEach(async ({ context }) => {
  await startEmptyOnFirstLoad(context, 'profile-e2e-loaded', today);
});

async function openProfile(page: Page): Promise<void> {
  await page.goto('index.html#start.profile');
  await page.waitForFunction(() => window.__TOVRIKA_STORE__ !== undefined);
  await expect(page.getByRole('region', { name: 'About me' })).toBeVisible();
}

type Step = readonly [string, ...unknown[]];

// Runs plan actions by name through the exposed store; each must be taken.
async function act(page: Page, steps: readonly Step[]): Promise<void> {
  const refusedSteps = await page.evaluate((steps) => {
    const { actions } = window.__TOVRIKA_STORE__ as StoreHandle;
    return steps.filter(([name, ...args]) => actions[name]?.(...args).ok !== true);
  }, steps);
  expect(refusedSteps).toEqual([]);
}

function storedPhoto(page: Page): Promise<string | undefined> {
  return page.evaluate(
    () => (window.__TOVRIKA_STORE__ as StoreHandle).getState().data.profile.photo,
  );
}

// A PNG drawn in the page: the middle square green, the parts outside it red before and blue
// after, so a photo cut from the middle is green to its very edges.
async function bandedPng(page: Page, width: number, height: number): Promise<Buffer> {
  const base64 = await page.evaluate(
    ({ width, height }) => {
      const canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      const context = canvas.getContext('2d');
      if (context === null) throw new Error('No 2D canvas');
      const square = Math.min(width, height);
      const across = width >= height;
      const margin = ((across ? width : height) - square) / 2;
      context.fillStyle = '#00ff00';
      context.fillRect(0, 0, width, height);
      context.fillStyle = '#ff0000';
      if (across) context.fillRect(0, 0, margin, height);
      else context.fillRect(0, 0, width, margin);
      context.fillStyle = '#0000ff';
      if (across) context.fillRect(width - margin, 0, margin, height);
      else context.fillRect(0, height - margin, width, margin);
      return canvas.toDataURL('image/png').slice('data:image/png;base64,'.length);
    },
    { width, height },
  );
  return Buffer.from(base64, 'base64');
}

// The stored photo decoded again: its kind, size and the colours just inside its four edges.
async function photoFacts(page: Page) {
  return page.evaluate(async () => {
    const photo = (window.__TOVRIKA_STORE__ as StoreHandle).getState().data.profile.photo ?? '';
    const image = new Image();
    image.src = photo;
    await image.decode();
    const { naturalWidth: width, naturalHeight: height } = image;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    if (context === null) throw new Error('No 2D canvas');
    context.drawImage(image, 0, 0);
    const edge = 2;
    const points = [
      [edge, height / 2],
      [width - 1 - edge, height / 2],
      [width / 2, edge],
      [width / 2, height - 1 - edge],
    ];
    const greenAtEdges = points.every(([x, y]) => {
      const [r, g, b] = context.getImageData(Math.floor(x ?? 0), Math.floor(y ?? 0), 1, 1).data;
      return (g ?? 0) > 200 && (r ?? 255) < 60 && (b ?? 255) < 60;
    });
    return { kind: photo.slice(0, 'data:image/jpeg;'.length), width, height, greenAtEdges };
  });
}

async function pickPhoto(page: Page, name: string, mimeType: string, buffer: Buffer) {
  const chooser = page.waitForEvent('filechooser');
  await page.getByRole('button', { name: /^(Add a photo|Change photo)$/ }).click();
  await (await chooser).setFiles({ name, mimeType, buffer });
}

test.describe('the photo', () => {
  for (const { width, height, side } of [
    { width: 4000, height: 3000, side: 256 },
    { width: 100, height: 300, side: 100 },
  ]) {
    test(`a ${width} by ${height} picture is kept as a ${side} by ${side} JPEG of its middle`, async ({
      page,
    }) => {
      await openProfile(page);
      await pickPhoto(page, 'me.png', 'image/png', await bandedPng(page, width, height));
      await expect(page.getByRole('img', { name: 'My photo' })).toBeVisible();
      expect(await photoFacts(page)).toEqual({
        kind: 'data:image/jpeg;',
        width: side,
        height: side,
        greenAtEdges: true,
      });
      await expect(page.getByRole('button', { name: 'Change photo' })).toBeEnabled();
    });
  }

  test('a file that is no picture leaves the photo as it was; the same file can be picked again', async ({
    page,
  }) => {
    await openProfile(page);
    await act(page, [['setProfile', { name: 'Ada' }]]);
    await pickPhoto(page, 'me.png', 'image/png', await bandedPng(page, 40, 40));
    await expect(page.getByRole('img', { name: 'Photo of Ada' })).toBeVisible();
    const before = await storedPhoto(page);

    const notes = Buffer.from('Walk every morning\n');
    for (const { name, mimeType } of [
      { name: 'notes.txt', mimeType: 'text/plain' },
      // Says it is a picture, but its bytes are not one.
      { name: 'notes.png', mimeType: 'image/png' },
      { name: 'notes.png', mimeType: 'image/png' },
    ]) {
      await pickPhoto(page, name, mimeType, notes);
      const message = page.getByText(refused, { exact: true });
      await expect(message).toBeVisible();
      expect(await storedPhoto(page)).toBe(before);
      await expect(page.getByRole('img', { name: 'Photo of Ada' })).toBeVisible();
      await expect(page.locator('input[type="file"]')).toHaveValue('');
      // Cleared, so that the next pick has to show its own.
      await page.evaluate(() => {
        (window.__TOVRIKA_STORE__ as StoreHandle).setState({ toasts: [] });
      });
      await expect(message).toHaveCount(0);
    }
  });

  test('a photo survives a reload, and Remove photo takes it away', async ({ page }) => {
    await openProfile(page);
    await act(page, [['setProfile', { name: '  Ada ' }]]);
    await pickPhoto(page, 'me.png', 'image/png', await bandedPng(page, 300, 200));
    await expect(page.getByRole('img', { name: 'Photo of Ada' })).toBeVisible();
    const kept = await storedPhoto(page);

    await page.reload();
    await expect(page.getByRole('img', { name: 'Photo of Ada' })).toBeVisible();
    expect(await storedPhoto(page)).toBe(kept);

    await page.getByRole('button', { name: 'Remove photo' }).click();
    const head = page.getByRole('region', { name: 'About me' });
    await expect(head.getByRole('img')).toHaveCount(0);
    await expect(head.getByText('A', { exact: true })).toBeVisible();
    await expect(page.getByRole('button', { name: 'Remove photo' })).toHaveCount(0);
    expect(await storedPhoto(page)).toBeUndefined();
    await page.reload();
    await expect(page.getByRole('button', { name: 'Add a photo' })).toBeVisible();
  });
});

const healthy = Array.from({ length: 10 }, (_, i) => `s-h-${String(i + 1).padStart(2, '0')}`);

// Answers from every part of Getting Started: "Open to ideas" at its low end (the first
// statement disagreed with, the three reversed ones agreed with), "Steady under stress" in the
// middle (two of its four reversed).
const answers: readonly Step[] = [
  ['setProfile', { name: ' Jordan Rivers', mission: 'To spend my time on what matters most.  ' }],
  [
    'setProfile',
    {
      vision:
        'My table is often crowded with family, friends and neighbors. The people I love know they can count on me.',
    },
  ],
  ['setStyle', 'earlyBird', 10],
  ['setStyle', 'extrovert', -5],
  ...healthy.map((id): Step => [
    'setAssessment',
    id,
    id === 's-h-07' ? -5 : id === 's-h-10' ? 0 : 10,
  ]),
  ['setGoalLine', 'short-1', 'Walk every morning'],
  ['setGoalLine', 'short-3', '  Drink more water '],
  ['setGoalLine', 'long-1', 'Finish my degree'],
  ...[1, 2, 3, 4].map((n): Step => ['setPersonality', `ipip-steady-${String(n)}`, 5]),
  ...[1, 2, 3, 4].map((n): Step => ['setPersonality', `ipip-open-${String(n)}`, n === 1 ? 1 : 5]),
];

test('the profile reflects the answers put in the plan', async ({ page }) => {
  await openProfile(page);
  await expect(page.getByRole('heading', { name: 'Your name goes here' })).toBeVisible();
  await expect(page.getByText('What I notice about myself')).toHaveCount(0);
  await act(page, answers);

  const head = page.getByRole('region', { name: 'About me' });
  await expect(head.getByRole('heading', { name: 'Jordan Rivers', exact: true })).toBeVisible();
  await expect(head.getByText('J', { exact: true })).toBeVisible();
  await expect(head.getByText('A morning person. On the quiet side in a group.')).toBeVisible();
  await expect(page.getByRole('region', { name: 'My Mission' }).locator('blockquote')).toHaveText(
    'To spend my time on what matters most.',
  );
  await expect(page.getByRole('region', { name: 'Focus on Me' }).getByRole('listitem')).toHaveText([
    'Drinking water',
    'Screen time',
    'Moving my body',
  ]);
  const goals = page.getByRole('region', { name: 'Goals on my mind' });
  await expect(goals.getByRole('list').first().getByRole('listitem')).toHaveText([
    'Walk every morning',
    'Drink more water',
  ]);
  await expect(goals.getByRole('list').last().getByRole('listitem')).toHaveText([
    'Finish my degree',
  ]);
  await expect(
    page.getByRole('region', { name: 'What I notice about myself' }).getByRole('listitem'),
  ).toHaveText([
    'Open to ideas. You like things practical and down to earth.',
    'Steady under stress. Your mood moves sometimes, and you find your footing again.',
  ]);
});

test('"Edit style" opens Get to know me at the style questions, and leads back to the profile', async ({
  page,
}) => {
  await openProfile(page);
  await page.getByRole('button', { name: 'Edit style' }).click();
  await expect(page.getByRole('heading', { level: 1, name: 'Get to know me' })).toBeVisible();
  await expect(page.locator('#start-style')).toBeInViewport();
  await page.getByRole('button', { name: 'Back to my profile' }).click();
  await expect(page.getByRole('region', { name: 'About me' })).toBeVisible();
});

for (const { name, width, height } of [
  { name: 'narrow', width: 390, height: 844 },
  { name: 'wide', width: 1280, height: 900 },
]) {
  for (const scheme of ['light', 'dark'] as const) {
    test(`the profile, ${name}, ${scheme}: empty, then filled, with no accessibility violations`, async ({
      page,
    }) => {
      const errors: string[] = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
      await page.setViewportSize({ width, height });
      await openProfile(page);
      await page.screenshot({
        path: `${shots}/profile-empty-${name}-${scheme}.png`,
        fullPage: true,
      });
      expect(await axeViolations(page)).toEqual([]);

      await act(page, answers);
      await pickPhoto(page, 'me.png', 'image/png', await bandedPng(page, 400, 300));
      await expect(page.getByRole('img', { name: 'Photo of Jordan Rivers' })).toBeVisible();
      await expect(page.getByRole('region', { name: 'What I notice about myself' })).toBeVisible();
      await page.screenshot({ path: `${shots}/profile-${name}-${scheme}.png`, fullPage: true });
      expect(await axeViolations(page)).toEqual([]);
      expect(errors).toEqual([]);
    });
  }
}
