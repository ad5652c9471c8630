// The Me Dos page in Chromium, on the built page and a plan of 500 Me Dos and 50 Me Actions
// kept as a person's own: from the click on a to-do row's box to the first frame that shows it
// ticked (the core's answer and the list redrawn), and from the click on "This week" to the
// first frame of the whole board. Timed inside the page, so the driver's round trips never
// count.
//
// Usage: node bench/me-dos.mjs [PAGE_DIR]   (default ../../app/dist)
//   TOVRIKA_BENCH_PORT  the port to serve the page on (default 4179)
//   TOVRIKA_BENCH_TICKS, TOVRIKA_BENCH_BOARDS  how many of each (default 10 and 10)
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './page-server.mjs';
import { largePlanText } from './large-plan.mjs';
import { median, ms } from './figures.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = resolve(here, '../../..');
const dist = resolve(process.argv[2] ?? join(repo, 'app/dist')) + '/';
const port = Number(process.env.TOVRIKA_BENCH_PORT ?? 4179);
const ticks = Number(process.env.TOVRIKA_BENCH_TICKS ?? 10);
const boards = Number(process.env.TOVRIKA_BENCH_BOARDS ?? 10);
const origin = `http://127.0.0.1:${port}`;
const today = '2025-06-18';
const scorecards = ['healthy', 'people', 'money', 'better'];

function addDays(date, n) {
  const day = new Date(`${date}T12:00:00Z`);
  day.setUTCDate(day.getUTCDate() + n);
  return day.toISOString().slice(0, 10);
}

// The large plan with its Me Dos and Me Actions replaced: 500 Me Dos (a third done, the open
// ones due from three weeks ago to three weeks on or at any time) and 50 Me Actions (daily
// and weekly habits and tasks due around this week) spread over its goals.
async function planText() {
  const plan = JSON.parse(await largePlanText());
  const goals = plan.goals.map((g) => g.id);
  const noon = Date.parse(`${today}T12:00:00Z`);
  plan.meDos = Array.from({ length: 500 }, (_, i) => {
    const done = i % 3 === 0;
    return {
      id: `md${i}bench`,
      item: `Errand number ${i + 1}`,
      priority: 1 + (i % 10),
      scorecards: [scorecards[i % 4], ...(i % 5 === 0 ? [scorecards[(i + 1) % 4]] : [])],
      ...(i % 4 === 0 ? {} : { due: addDays(today, (i % 43) - 21) }),
      ...(i % 6 === 1 ? { goalId: goals[i % goals.length] } : {}),
      ...(i % 7 === 2 ? { motivation: 'It keeps the week calm' } : {}),
      done,
      ...(done ? { doneAt: noon - i * 3_600_000 } : {}),
      createdAt: noon - 90 * 86_400_000,
    };
  });
  plan.actions = Array.from({ length: 50 }, (_, i) => {
    const kind = i % 3 === 2 ? 'task' : 'habit';
    return {
      id: `ma${i}bench`,
      goalId: goals[i % goals.length],
      text: `Me Action number ${i + 1}`,
      kind,
      ...(kind === 'habit' ? { repeat: i % 3 === 0 ? 'daily' : 'weekly' } : {}),
      ...(kind === 'task' ? { dueDate: addDays(today, (i % 9) - 4) } : {}),
      doneDates: i % 2 === 0 ? [addDays(today, -1)] : [],
      done: false,
      order: i,
      createdAt: noon - 90 * 86_400_000,
    };
  });
  return JSON.stringify(plan);
}

// Runs in the page before its script: the start-up options and the probe.
function probe(today) {
  window.__TOVRIKA__ = { today, expose: true };
  // Arms one measurement: the next click inside `selector` starts it; `done` ends it at the
  // first frame after it holds.
  function arm(selector, done) {
    const run = { clickAt: null, frameAt: null };
    const onClick = (event) => {
      const target = event.target instanceof Element ? event.target.closest(selector) : null;
      if (target === null) return;
      document.removeEventListener('click', onClick, true);
      run.clickAt = performance.now();
    };
    document.addEventListener('click', onClick, true);
    const watcher = new MutationObserver(() => {
      if (run.clickAt === null || !done()) return;
      watcher.disconnect();
      requestAnimationFrame(() => {
        run.frameAt = performance.now();
      });
    });
    watcher.observe(document, { childList: true, subtree: true, attributes: true });
    window.__MEDOS_BENCH__ = run;
  }
  window.__MEDOS_BENCH_TICK__ = () => {
    const box = () => document.querySelectorAll('.medos-rows .check-box')[2];
    const first = box();
    arm('.medos-rows .check-box', () => first?.getAttribute('aria-checked') === 'true');
  };
  window.__MEDOS_BENCH_BOARD__ = () => {
    arm('.segmented-option', () => document.querySelectorAll('.week-day').length === 8);
  };
}

async function settle(page) {
  await page.waitForTimeout(1300);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
}

async function timed(page) {
  await page.waitForFunction(() => window.__MEDOS_BENCH__?.frameAt != null, null, {
    timeout: 30_000,
  });
  return page.evaluate(() => window.__MEDOS_BENCH__.frameAt - window.__MEDOS_BENCH__.clickAt);
}

const server = await startServer(dist, port);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  await page.goto(`${origin}/favicon.svg`);
  const plan = await planText();
  await page.evaluate((text) => localStorage.setItem('tovrika.plan.v1', text), plan);
  await context.addInitScript(probe, today);
  await page.goto(`${origin}/index.html#medos`);
  await page.locator('.medos-rows .check-box').nth(2).waitFor();

  const tickTimes = [];
  for (let i = 0; i < ticks; i++) {
    await settle(page);
    await page.evaluate(() => window.__MEDOS_BENCH_TICK__());
    await page.locator('.medos-rows .check-box').nth(2).click();
    tickTimes.push(await timed(page));
  }

  const boardTimes = [];
  for (let i = 0; i < boards; i++) {
    await settle(page);
    await page.evaluate(() => window.__MEDOS_BENCH_BOARD__());
    await page.getByRole('button', { name: 'This week' }).click();
    boardTimes.push(await timed(page));
    await page.getByRole('button', { name: 'To Do for Me' }).click();
    await page.locator('.medos-rows').waitFor();
  }
  console.log('== Me Dos page in Chromium (500 Me Dos, 50 Me Actions)');
  console.log(
    `a tick in the to-do list, click to the redrawn list's frame: median ${ms(median(tickTimes))} ms, slowest ${ms(Math.max(...tickTimes))} ms (${ticks} ticks)`,
  );
  console.log(
    `"This week", click to the whole board's frame: median ${ms(median(boardTimes))} ms, slowest ${ms(Math.max(...boardTimes))} ms (${boards} opens)`,
  );
} finally {
  await browser.close();
  server.kill();
}
