import { expect, test, type Page } from '@playwright/test';
import {
  axeViolations,
  exampleDay,
  examplePlan,
  openWithPlan,
  shots,
  startEmptyOnFirstLoad,
} from './support';

// Ostrel's page on the example plan for Tuesday 2025-03-04 with a few proposals put in: the
// cards in the order of their kinds, one approved with a picked choice, one dismissed, the
// rest approved at once, what was decided listed under Earlier, both arrangements looked at.
const today = exampleDay;

interface PlanData {
  goals: { id: string; endDate: string }[];
  proposals: { id: string; state: string }[];
}

interface StoreHandle {
  getState: () => { data: PlanData; checkInFor: string | null };
}

const noonOf = (date: string) => Date.parse(`${date}T12:00:00Z`);

function option(id: string, label: string, change: object) {
  return { id, label, change };
}

function proposal(id: string, kind: string, title: string, options: object[], extra = {}) {
  return {
    id,
    kind,
    title,
    reason: `Why ${title.toLowerCase()}.`,
    key: `key:${id}`,
    state: 'waiting',
    createdAt: noonOf(today),
    options,
    ...extra,
  };
}

const courseCorrection = proposal(
  'p-course',
  'courseCorrection',
  'Adjust the route: Sleep seven hours',
  [
    option('o-action', 'Add a Me Action', {
      type: 'addAction',
      goalId: 'sg-sleep',
      text: 'Put my phone away at 10 pm',
      kind: 'task',
    }),
    option('o-move', 'Move the date', {
      type: 'moveDate',
      goalId: 'sg-sleep',
      endDate: '2025-05-26',
    }),
    option('o-target', 'Lower my target', {
      type: 'setTarget',
      measureId: 'sm-sleep-0',
      target: 5,
    }),
  ],
  { goalId: 'sg-sleep', scorecardId: 'healthy', createdAt: noonOf('2025-03-03') },
);

const evaluate = proposal(
  'p-evaluate',
  'evaluate',
  'Time to evaluate: Pack lunch on workdays',
  [option('o-open', 'Open the goal', { type: 'open', route: 'goal.sg-lunch' })],
  { goalId: 'sg-lunch', scorecardId: 'money' },
);

const nudge = proposal('p-nudge', 'checkInNudge', 'Time for a check-in', [
  option('o-none', 'Check in now', { type: 'none' }),
]);

const meDo = (item: string, goalId: string, scorecard: string) => ({
  type: 'addMeDo',
  item,
  scorecards: [scorecard],
  goalId,
  priority: 8,
});

const vitalFew = proposal('p-vital', 'vitalFew', 'Three small steps for this week', [
  option('o-batch', 'Add 3 Me Dos', {
    type: 'batch',
    changes: [
      meDo('Walk after dinner', 'sg-exercise', 'healthy'),
      meDo('Call Mom on Sunday', 'sg-family', 'people'),
      meDo('Move $20 to savings', 'sg-fund', 'money'),
    ],
  }),
]);

const decidedEarlier = proposal(
  'p-review',
  'weeklyReview',
  'Your weekly review is ready',
  [option('o-review', 'Start the review', { type: 'open', route: 'review' })],
  { state: 'dismissed', createdAt: noonOf('2025-02-24'), decidedAt: noonOf('2025-02-25') },
);

// The lunch goal ended on Sunday, so its evaluation reads "Ended".
function planWith(proposals: object[]): object {
  const plan = examplePlan as { goals: { id: string }[] };
  return {
    ...plan,
    goals: plan.goals.map((g) => (g.id === 'sg-lunch' ? { ...g, endDate: '2025-03-02' } : g)),
    proposals,
  };
}

test.beforeEach(async ({ context, page }) => {
  await startEmptyOnFirstLoad(context, 'approvals-page-e2e-loaded', today);
  // "Now" on the same day, so the store keeps proposals raised around it.
  await page.clock.setFixedTime(new Date(`${today}T15:00:00Z`));
});

function storeOf(page: Page) {
  return page.evaluate(() => {
    const state = (window.__TOVRIKA_STORE__ as StoreHandle).getState();
    return { data: state.data, checkInFor: state.checkInFor };
  });
}

// A moment after the plan opens, Ostrel proposes what the example plan needs and the
// proposals put in leave open: the certificate's course correction, the balance and the
// review, and the evaluation or the vital few when no proposal of that kind is waiting. The
// test waits for that run, so that what it counts does not change under it.
async function openApprovals(
  page: Page,
  proposals: object[],
  raisedByOstrel: number,
): Promise<void> {
  await openWithPlan(page, planWith(proposals), 'approvals');
  await expect(page.getByRole('heading', { level: 1, name: 'Ostrel' })).toBeVisible();
  await expect
    .poll(async () => (await storeOf(page)).data.proposals.length)
    .toBe(proposals.length + raisedByOstrel);
}

const card = (page: Page, title: string) => page.getByRole('article', { name: title });

const arrangements = [
  { name: 'wide', width: 1280, height: 1000, scheme: 'light' },
  { name: 'wide', width: 1280, height: 1000, scheme: 'dark' },
  { name: 'phone', width: 420, height: 900, scheme: 'light' },
  { name: 'phone', width: 420, height: 900, scheme: 'dark' },
] as const;

for (const { name, width, height, scheme } of arrangements) {
  test(`Ostrel, ${name}, ${scheme}: the cards in kind order, whole and accessible`, async ({
    page,
  }) => {
    await page.setViewportSize({ width, height });
    await page.emulateMedia({ colorScheme: scheme });
    await openApprovals(page, [nudge, vitalFew, courseCorrection, evaluate, decidedEarlier], 3);
    // Ostrel's own proposals come first in the plan, so they lead among their kind.
    await expect(page.getByRole('heading', { level: 2 })).toHaveText([
      '7 proposals are waiting',
      'Time to evaluate: Pack lunch on workdays',
      'Adjust the route: Earn my project certificate',
      'Adjust the route: Sleep seven hours',
      'A Better Me is 25 points behind Healthy Me',
      'Three small steps for this week',
      'Your weekly review is ready',
      'Time for a check-in',
      /^Earlier/,
    ]);
    const evaluation = card(page, 'Time to evaluate: Pack lunch on workdays');
    await expect(evaluation.getByText('Ended', { exact: true })).toBeVisible();
    await expect(card(page, 'Adjust the route: Sleep seven hours')).toContainText(
      'Proposed yesterday',
    );
    if (name === 'wide') {
      await expect(page.locator('nav').getByText('7 waiting')).toBeAttached();
    } else {
      await expect(page.getByRole('button', { name: 'Ostrel, 7 waiting' })).toBeVisible();
    }
    await page.getByRole('button', { name: /^Earlier/ }).click();
    await page.screenshot({
      path: `${shots}/e2e-approvals-${name}-${scheme}.png`,
      fullPage: true,
    });
    expect(await axeViolations(page)).toEqual([]);
  });
}

test('a picked choice approved, another card dismissed, both listed under Earlier', async ({
  page,
}) => {
  await openApprovals(page, [vitalFew, courseCorrection, decidedEarlier], 4);
  const course = card(page, 'Adjust the route: Sleep seven hours');
  await course.getByRole('radio', { name: 'Move the date' }).check();
  await course.getByRole('button', { name: 'Approve' }).click();
  await expect(page.getByText('End date moved to May 26')).toBeVisible();
  expect((await storeOf(page)).data.goals.find((g) => g.id === 'sg-sleep')?.endDate).toBe(
    '2025-05-26',
  );
  await expect(course).toBeHidden();

  const vital = card(page, 'Three small steps for this week');
  await expect(vital).toContainText('If you approve');
  await expect(vital).toContainText('Adds 3 Me Dos.');
  await expect(vital).toContainText('For Call family every week');
  await vital.getByRole('button', { name: 'Dismiss' }).click();
  await expect(page.getByText('Dismissed. Nothing in your plan changed.')).toBeVisible();
  await expect(vital).toBeHidden();
  // Ostrel's own four are still waiting.
  await expect(page.locator('nav').getByText('4 waiting')).toBeAttached();

  const toggle = page.getByRole('button', { name: /^Earlier/ });
  await expect(toggle).toHaveText('Earlier3Show');
  await toggle.click();
  const rows = page.locator('.approvals-earlier-row');
  await expect(rows).toHaveCount(3);
  await expect(rows.nth(0)).toContainText('Adjust the route: Sleep seven hours');
  await expect(rows.nth(0)).toContainText('Chose: Move the date');
  await expect(rows.nth(0)).toContainText('Approved');
  await expect(rows.nth(1)).toContainText('Three small steps for this week');
  await expect(rows.nth(1)).toContainText('Dismissed');
  await expect(rows.nth(2)).toContainText('Your weekly review is ready');
  await expect(rows.nth(2)).toContainText('Feb 25');
});

test('approve all leaves what only opens a screen, counts the rest and opens the check-in', async ({
  page,
}) => {
  // With Ostrel's course correction, balance, vital few and review beside them.
  await openApprovals(page, [nudge, courseCorrection, evaluate], 4);
  await expect(page.getByText(', so 2 will stay here.', { exact: false })).toBeVisible();
  await page.getByRole('button', { name: 'Approve all' }).click();
  await expect(page.getByText('Approved 5 proposals', { exact: true })).toBeVisible();
  await expect(page.getByRole('dialog', { name: 'Check in' })).toBeVisible();
  const { data, checkInFor } = await storeOf(page);
  expect(checkInFor).toBe('all');
  const states = data.proposals.map((p) => [p.id, p.state]);
  expect(states.filter(([id]) => id?.startsWith('p-'))).toEqual([
    ['p-nudge', 'approved'],
    ['p-course', 'approved'],
    ['p-evaluate', 'waiting'],
  ]);
  expect(states.filter(([, state]) => state === 'waiting')).toHaveLength(2);
  await page.keyboard.press('Escape');
  await expect(card(page, 'Time to evaluate: Pack lunch on workdays')).toBeVisible();
  await expect(page.getByRole('heading', { level: 2, name: 'Waiting' })).toBeVisible();
});
