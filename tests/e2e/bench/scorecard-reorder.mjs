// Ranking on a scorecard's page in Chromium, on the built page and the large plan kept as a
// person's own: from the key that drops a goal carried by keyboard one place up to the first
// frame of the redrawn page (the new order stored, the score and every row drawn again). Timed
// inside the page, so the driver's own round trips never count.
//
// Usage: node bench/scorecard-reorder.mjs [PAGE_DIR]   (default ../../app/dist)
//   TOVRIKA_BENCH_PORT  the port to serve the page on (default 4179)
//   TOVRIKA_BENCH_DROPS  how many drops (default 12)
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
const drops = Number(process.env.TOVRIKA_BENCH_DROPS ?? 12);
const origin = `http://127.0.0.1:${port}`;

// Runs in the page before its script: the start-up options and the probe.
function probe(today) {
  window.__TOVRIKA__ = { today, expose: true };
  const order = () =>
    [...document.querySelectorAll('.sc-ranked .sc-row-name')].map((n) => n.textContent).join('|');
  // The next Enter starts the run; the first frame after the rows change order ends it.
  window.__RANK_BENCH_ARM__ = () => {
    const run = { keyAt: null, frameAt: null };
    const before = order();
    const onKey = (event) => {
      if (event.key !== 'Enter') return;
      document.removeEventListener('keydown', onKey, true);
      run.keyAt = performance.now();
    };
    document.addEventListener('keydown', onKey, true);
    const watcher = new MutationObserver(() => {
      if (run.keyAt === null || order() === before) return;
      watcher.disconnect();
      requestAnimationFrame(() => {
        run.frameAt = performance.now();
      });
    });
    watcher.observe(document, { childList: true, subtree: true, characterData: true });
    window.__RANK_BENCH__ = run;
  };
}

// Healthy Me filled to six ranked goals: the large plan's first goal four more times, each with
// a copy of its first way to know and that one's check-ins (all of them would not fit in local
// storage), so every row redrawn has a history to score.
function fullHealthy(plan) {
  const first = plan.goals.find((g) => g.scorecardId === 'healthy');
  const ranked = plan.goals.filter((g) => g.scorecardId === 'healthy').length;
  for (let k = 1; ranked + k <= 6; k++) {
    const id = `${first.id}-${k}`;
    plan.goals.push({ ...first, id, name: `${first.name}, copy ${k}`, rank: ranked + k });
    for (const measure of plan.measures.filter((m) => m.goalId === first.id).slice(0, 1)) {
      const copy = { ...measure, id: `${measure.id}-${k}`, goalId: id };
      plan.measures.push(copy);
      for (const checkIn of plan.checkIns.filter((c) => c.measureId === measure.id)) {
        plan.checkIns.push({ ...checkIn, id: `${checkIn.id}-${k}`, measureId: copy.id });
      }
    }
  }
  return JSON.stringify(plan);
}

async function settle(page) {
  await page.waitForTimeout(300);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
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
  const plan = fullHealthy(JSON.parse(await largePlanText()));
  await page.evaluate((text) => localStorage.setItem('tovrika.plan.v1', text), plan);
  await context.addInitScript(probe, '2025-06-18');
  await page.goto(`${origin}/index.html#scorecard.healthy`);
  const grips = page.locator('.sc-ranked .sortable-grip');
  await grips.first().waitFor();
  const count = await grips.count();
  if (count < 2) throw new Error('The large plan has fewer than two ranked goals in Healthy Me.');

  const times = [];
  for (let i = 0; i < drops; i++) {
    await settle(page);
    // The last goal, carried one place up: every row below the top is redrawn.
    const grip = grips.nth(count - 1);
    await grip.focus();
    await page.keyboard.press('Space');
    await page.keyboard.press('ArrowUp');
    await page.evaluate(() => window.__RANK_BENCH_ARM__());
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.__RANK_BENCH__?.frameAt != null, null, {
      timeout: 30_000,
    });
    times.push(
      await page.evaluate(() => window.__RANK_BENCH__.frameAt - window.__RANK_BENCH__.keyAt),
    );
  }
  console.log('== Scorecard page in Chromium (large plan)');
  console.log(
    `a goal dropped one rank up by keyboard, key to the redrawn page's frame: median ${ms(median(times))} ms, slowest ${ms(Math.max(...times))} ms (${drops} drops over ${count} goals)`,
  );
} finally {
  await browser.close();
  server.kill();
}
