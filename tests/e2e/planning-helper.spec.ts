import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// Ostrel on the example plan for Tuesday 2025-03-04, with nothing put in by hand: the runner
// proposes once the plan has been still for a moment, and the person decides on the page.
const today = exampleDay;

interface ProposalView {
  readonly kind: string;
  readonly state: string;
  readonly goalId?: string;
}

interface StoreView {
  getState: () => {
    data: {
      proposals: readonly ProposalView[];
      goals: readonly { id: string; endDate: string }[];
    };
  };
}

test.beforeEach(async ({ context, page }) => {
  await startEmptyOnFirstLoad(context, 'planning-helper-e2e-loaded', today);
  // "Now" on the same day: the store lets go of proposals raised more than 56 days before it.
  await page.clock.setFixedTime(new Date(`${today}T15:00:00Z`));
});

function proposals(page: Page): Promise<ProposalView[]> {
  return page.evaluate(() =>
    (window.__TOVRIKA_STORE__ as StoreView)
      .getState()
      .data.proposals.map(({ kind, state, goalId }) => ({ kind, state, goalId })),
  );
}

function endDateOf(page: Page, id: string): Promise<string | undefined> {
  return page.evaluate(
    (goalId) =>
      (window.__TOVRIKA_STORE__ as StoreView)
        .getState()
        .data.goals.find((goal) => goal.id === goalId)?.endDate,
    id,
  );
}

// The example plan made the person's own, and the proposals its first quiet moment raises.
async function openAndWaitForProposals(page: Page): Promise<ProposalView[]> {
  await openWithPlan(page, examplePlan);
  await expect.poll(async () => (await proposals(page)).length).toBeGreaterThan(0);
  return proposals(page);
}

const kindOrder = [
  'evaluate',
  'courseCorrection',
  'balance',
  'vitalFew',
  'weeklyReview',
  'checkInNudge',
  'newGoal',
];

const cardWords: Record<string, string> = {
  evaluate: 'Time to evaluate',
  courseCorrection: 'Course correction',
  balance: 'Balance',
  vitalFew: 'The vital few',
  weeklyReview: 'Weekly review',
  checkInNudge: 'Check-in',
  newGoal: 'A goal to consider',
};

test('proposals arrive after the quiet moment, are counted on the rail and listed in kind order', async ({
  page,
}) => {
  await page.setViewportSize({ width: 1280, height: 900 });
  await openWithPlan(page, examplePlan);
  // Not at once: the runner waits for the plan to be still.
  expect(await proposals(page)).toEqual([]);
  await expect.poll(async () => (await proposals(page)).length).toBeGreaterThan(0);
  const raised = await proposals(page);
  expect(raised.every((p) => p.state === 'waiting')).toBe(true);
  await expect(page.locator('nav').getByText(`${String(raised.length)} waiting`)).toBeVisible();
  await page
    .locator('nav')
    .getByRole('button', { name: /^Ostrel/ })
    .click();
  await expect(page.getByRole('heading', { level: 1, name: 'Ostrel' })).toBeVisible();
  const chips = await page.locator('.proposal-card .proposal-chip').allTextContents();
  const expected = [...raised]
    .sort((a, b) => kindOrder.indexOf(a.kind) - kindOrder.indexOf(b.kind))
    .map((p) => cardWords[p.kind]);
  expect(chips.map((chip) => chip.trim())).toEqual(expected);
});

test('approving "Move the date" on a course correction moves the goal and says so', async ({
  page,
}) => {
  const raised = await openAndWaitForProposals(page);
  const correction = raised.find((p) => p.kind === 'courseCorrection');
  expect(correction?.goalId).toBeDefined();
  const goalId = correction?.goalId ?? '';
  const before = await endDateOf(page, goalId);
  await page.evaluate(() => {
    window.location.hash = 'approvals';
  });
  const card = page.locator('.proposal-courseCorrection');
  await card.getByRole('radio', { name: 'Move the date' }).check();
  await card.getByRole('button', { name: 'Approve' }).click();
  const after = await endDateOf(page, goalId);
  expect(after).not.toEqual(before);
  const moved = new Date(`${before ?? ''}T12:00:00`);
  moved.setDate(moved.getDate() + 28);
  expect(after).toBe(
    `${String(moved.getFullYear())}-${String(moved.getMonth() + 1).padStart(2, '0')}-${String(moved.getDate()).padStart(2, '0')}`,
  );
  await expect(page.getByRole('status').getByText(/^End date moved to /)).toBeVisible();
  await expect(page.locator('.proposal-courseCorrection')).toHaveCount(0);
});

test('Approve all approves what changes the plan, leaves what only opens a screen, and Earlier lists them', async ({
  page,
}) => {
  const raised = await openAndWaitForProposals(page);
  const opensOnly = raised.filter((p) => p.kind === 'weeklyReview' || p.kind === 'evaluate');
  const approvable = raised.length - opensOnly.length;
  await page.evaluate(() => {
    window.location.hash = 'approvals';
  });
  await expect(page.getByText(`${String(raised.length)} proposals are waiting`)).toBeVisible();
  await page.getByRole('button', { name: 'Approve all' }).click();
  await expect(
    page.getByRole('status').getByText(`Approved ${String(approvable)} proposals`),
  ).toBeVisible();
  const after = await proposals(page);
  expect(after.filter((p) => p.state === 'approved')).toHaveLength(approvable);
  expect(after.filter((p) => p.state === 'waiting').map((p) => p.kind)).toEqual(
    opensOnly.map((p) => p.kind),
  );
  const earlier = page.getByRole('button', { name: /Earlier/ });
  await expect(earlier).toContainText(String(approvable));
  await earlier.click();
  await expect(page.locator('.approvals-earlier-row')).toHaveCount(approvable);
});

for (const { name, width } of [
  { name: 'wide', width: 1280 },
  { name: 'phone', width: 420 },
] as const) {
  for (const scheme of ['light', 'dark'] as const) {
    test(`Ostrel with the example plan's proposals, ${name}, ${scheme}: accessible`, async ({
      page,
    }) => {
      await page.setViewportSize({ width, height: 900 });
      await page.emulateMedia({ colorScheme: scheme, reducedMotion: 'reduce' });
      await openAndWaitForProposals(page);
      await page.evaluate(() => {
        window.location.hash = 'approvals';
      });
      await expect(page.locator('.proposal-card').first()).toBeVisible();
      await page.screenshot({
        path: `${shots}/e2e-ostrel-example-${name}-${scheme}.png`,
        fullPage: true,
      });
      expect(await axeViolations(page)).toEqual([]);
    });
  }
}
