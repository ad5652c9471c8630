// A goal's page in Chromium, on the built page and the large plan kept as a person's own:
// from the click on a goal in Home's Focus tile to the first frame of its complete page (the
// hero, the charts and the calendar drawn), and from the click that saves a check-in from the
// page's ways to know to the first frame after the page shows it. Timed inside the page, so
// the driver's own round trips never count.
//
// Usage: node bench/goal-page.mjs [PAGE_DIR]   (default ../../app/dist)
//   TOVRIKA_BENCH_PORT  the port to serve the page on (default 4178)
//   TOVRIKA_BENCH_OPENS, TOVRIKA_BENCH_CHECKINS  how many of each (default 10 and 10)
//   TOVRIKA_BENCH_DETAIL=1  list the time of each open (the first is the page's first draw)
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './page-server.mjs';
import { largePlanText } from './large-plan.mjs';
import { median, ms } from './figures.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = resolve(here, '../../..');
const dist = resolve(process.argv[2] ?? join(repo, 'app/dist')) + '/';
const port = Number(process.env.TOVRIKA_BENCH_PORT ?? 4178);
const opens = Number(process.env.TOVRIKA_BENCH_OPENS ?? 10);
const checkIns = Number(process.env.TOVRIKA_BENCH_CHECKINS ?? 10);
const origin = `http://127.0.0.1:${port}`;

// Runs in the page before its script: the start-up options and the two probes.
function probe(today) {
  window.__TOVRIKA__ = { today, expose: true };
  const complete = () =>
    document.querySelector('.goal-page [aria-label="Am I on pace?"]') !== null &&
    document.querySelector('.goal-page .viz-calendar') !== null &&
    document.querySelector('.goal-page .line-chart') !== null;
  const signature = () => document.querySelector('.goal-page')?.textContent ?? '';
  // Arms one measurement: the next click on a button matching `selector` starts it; `done`
  // ends it at the first frame after it holds.
  function arm(selector, done) {
    const run = { clickAt: null, frameAt: null };
    const onClick = (event) => {
      const button = event.target instanceof Element ? event.target.closest(selector) : null;
      if (button === null) return;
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
    watcher.observe(document, { childList: true, subtree: true, characterData: true });
    window.__GOAL_BENCH__ = run;
  }
  window.__GOAL_BENCH_OPEN__ = () => {
    arm('[data-tile="focus"] button', complete);
  };
  window.__GOAL_BENCH_CHECK_IN__ = () => {
    const before = signature();
    arm('.checkin-quick button', () => signature() !== before);
  };
}

async function settle(page) {
  await page.waitForTimeout(400);
  await page.evaluate(
    () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))),
  );
}

async function timed(page) {
  await page.waitForFunction(() => window.__GOAL_BENCH__?.frameAt != null, null, {
    timeout: 30_000,
  });
  return page.evaluate(() => window.__GOAL_BENCH__.frameAt - window.__GOAL_BENCH__.clickAt);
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
  // The plan is in storage before the page starts, as a returning person's is.
  await page.goto(`${origin}/favicon.svg`);
  const plan = await largePlanText();
  await page.evaluate((text) => localStorage.setItem('tovrika.plan.v1', text), plan);
  await context.addInitScript(probe, '2025-06-18');
  await page.goto(`${origin}/index.html#home`);
  const focus = page.locator('[data-tile="focus"] button').first();

  const openTimes = [];
  for (let i = 0; i < opens; i++) {
    await focus.waitFor();
    await settle(page);
    await page.evaluate(() => window.__GOAL_BENCH_OPEN__());
    await focus.click();
    openTimes.push(await timed(page));
    if (process.env.TOVRIKA_BENCH_DETAIL === '1')
      console.log(`  open ${i + 1}: ${ms(openTimes[i])} ms`);
    await page.evaluate(() => {
      window.location.hash = 'home';
    });
  }

  await focus.click();
  await page.locator('.goal-page .viz-calendar').waitFor();
  const checkInTimes = [];
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  for (let i = 0; i < checkIns; i++) {
    await settle(page);
    // The page's own check-in button of a "how much" way to know: its dialog has quick amounts.
    await page.locator('.goal-page button[aria-label^="Check in: Measure 2"]').first().click();
    const quick = dialog.locator('.checkin-quick button').first();
    await quick.waitFor();
    await settle(page);
    await page.evaluate(() => window.__GOAL_BENCH_CHECK_IN__());
    await quick.click();
    checkInTimes.push(await timed(page));
    await dialog.getByRole('button', { name: /^Undo/ }).click();
    await page.keyboard.press('Escape');
    await dialog.waitFor({ state: 'detached' });
  }
  console.log('== Goal page in Chromium (large plan)');
  console.log(
    `opening a goal from Home, click to the complete page's frame: median ${ms(median(openTimes))} ms, slowest ${ms(Math.max(...openTimes))} ms (${opens} opens)`,
  );
  console.log(
    `one check-in from the goal page, click to the redrawn page's frame: median ${ms(median(checkInTimes))} ms, slowest ${ms(Math.max(...checkInTimes))} ms (${checkIns} check-ins)`,
  );
} finally {
  await browser.close();
  server.kill();
}
