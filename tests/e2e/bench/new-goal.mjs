// Drafting a goal in Chromium, on the built page: from the click on "Draft it" to the first
// frame after it, with the card filled from the sentence. Timed inside the page, so the
// driver's own round trips never count.
//
// Usage: node bench/new-goal.mjs [PAGE_DIR]   (default ../../app/dist)
//   TOVRIKA_BENCH_PORT  the port to serve the page on (default 4177)
//   TOVRIKA_BENCH_DRAFTS  how many drafts (default 20)
//   TOVRIKA_BENCH_DETAIL=1  list the time of each draft
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './page-server.mjs';
import { median } from './figures.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = resolve(here, '../../..');
const dist = resolve(process.argv[2] ?? join(repo, 'app/dist')) + '/';
const port = Number(process.env.TOVRIKA_BENCH_PORT ?? 4177);
const drafts = Number(process.env.TOVRIKA_BENCH_DRAFTS ?? 20);
const sentences = [
  'Walk 10,000 steps a day',
  'Read for 20 minutes every day',
  'Spend less than 40 dollars a week eating out',
  'Lower my resting heart rate to 60 within 3 months',
];

const server = await startServer(dist, port);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  await context.addInitScript(() => {
    window.__TOVRIKA__ = { today: '2025-03-04', fresh: true, expose: true };
  });
  const page = await context.newPage();
  await page.goto(`http://127.0.0.1:${port}/index.html#newGoal.healthy`);
  const field = page.getByRole('textbox', { name: 'Say it in a sentence' });
  await field.waitFor();
  // A person reads the page for a moment before typing; the page uses that moment to get ready.
  await page.waitForTimeout(1000);
  const times = [];
  for (let i = 0; i < drafts; ++i) {
    const sentence = sentences[i % sentences.length];
    await field.fill(sentence);
    const { ms, name } = await page.evaluate(
      () =>
        new Promise((resolveDraft) => {
          const button = [...document.querySelectorAll('button')].find(
            (b) => b.textContent === 'Draft it',
          );
          const started = performance.now();
          button.click();
          requestAnimationFrame(() => {
            const input = document.querySelector('input.new-goal-name');
            resolveDraft({ ms: performance.now() - started, name: input.value });
          });
        }),
    );
    if (name === '') throw new Error(`"${sentence}" left the card without a name`);
    times.push(ms);
    if (process.env.TOVRIKA_BENCH_DETAIL === '1') console.log(`  ${sentence}: ${ms.toFixed(1)} ms`);
  }
  console.log('== New goal in Chromium');
  console.log(
    `drafting a sentence, click to the filled card's frame: median ${median(times).toFixed(1)} ms, slowest ${Math.max(...times).toFixed(1)} ms (${drafts} drafts)`,
  );
} finally {
  await browser.close();
  server.kill();
}
