// Home's speed in Chromium, on the built page: from navigation start to the first complete Home,
// and from the click that saves a check-in in the dialog ("I did it today", or a quick amount
// where nothing is due) to the first frame after Home shows it; on the example plan and on the
// large generated plan, saved in the browser as a person's own plan. Every time is taken inside the page (performance.now() from observers set
// up before the page's script runs), so the driver's own round trips never count. The core's
// share is the time spent inside its WebAssembly door, timed by wrapping the door export as the
// module is instantiated: the shipped page carries no measuring code.
//
// Usage: node bench/home.mjs [PAGE_DIR]   (default ../../app/dist)
//   TOVRIKA_BENCH_PORT  the port to serve the page on (default 4176)
//   TOVRIKA_BENCH_LOADS, TOVRIKA_BENCH_CHECKINS  how many of each (default 5 and 10)
//   TOVRIKA_BENCH_PROFILE=<folder>  also write a CPU profile of each plan's check-ins there
//   TOVRIKA_BENCH_TRACE=<folder>  also write a Chromium timeline trace of each plan's check-ins
//   TOVRIKA_BENCH_DETAIL=1  list the door calls of a start-up and of a check-in
import { readFileSync, readdirSync, writeFileSync, mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { startServer } from './page-server.mjs';
import { largePlanText } from './large-plan.mjs';
import { median, ms } from './figures.mjs';

const here = fileURLToPath(new URL('.', import.meta.url));
const repo = resolve(here, '../../..');
const dist = resolve(process.argv[2] ?? join(repo, 'app/dist')) + '/';
const port = Number(process.env.TOVRIKA_BENCH_PORT ?? 4176);
const loads = Number(process.env.TOVRIKA_BENCH_LOADS ?? 5);
const checkIns = Number(process.env.TOVRIKA_BENCH_CHECKINS ?? 10);
const profileFolder = process.env.TOVRIKA_BENCH_PROFILE;
const traceFolder = process.env.TOVRIKA_BENCH_TRACE;
const detail = process.env.TOVRIKA_BENCH_DETAIL === '1';
const origin = `http://127.0.0.1:${port}`;
const planKey = 'tovrika.plan.v1';

// The minified name the glue gives the door export, read from the built script, so that only
// the door is timed and its method names can be read.
function doorExportName() {
  const assets = join(dist, 'assets');
  for (const file of readdirSync(assets).filter((name) => name.endsWith('.js'))) {
    const text = readFileSync(join(assets, file), 'utf8');
    // The glue as written (Module["asm"]["j"]) or as minified (t.asm.j).
    const found = /_tovrika_call"?\]?\s*=\s*\w+(?:\.asm|\["asm"\])(?:\.(\w+)|\["(\w+)"\])/.exec(
      text,
    );
    if (found) return found[1] ?? found[2];
  }
  throw new Error(`No door export found in the script under ${assets}`);
}

// Runs in the page before its script: the start-up options, the door timer and the Home probe.
function probe({ today, door }) {
  window.__TOVRIKA__ = { today, expose: true };
  const state = {
    // The door calls of the start-up are kept until Home is complete.
    recording: true,
    startCalls: [],
    doorCalls: [],
    coreMs: 0,
    homeSeenAt: null,
    homeAt: null,
    coreMsAtHome: null,
    wasmReadyAt: null,
    checkIn: null,
    // The delayed save a change sets going: the core writing the plan's text, then storage.
    save: { writeMs: 0, storeMs: 0, writes: 0 },
  };
  window.__HOME_BENCH__ = state;
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    const started = performance.now();
    try {
      return setItem.call(this, key, value);
    } finally {
      if (key === 'tovrika.plan.v1') state.save.storeMs += performance.now() - started;
    }
  };

  let memory = null;
  const decoder = new TextDecoder();
  function methodAt(pointer) {
    const bytes = new Uint8Array(memory.buffer);
    let end = pointer;
    while (bytes[end] !== 0) end++;
    return decoder.decode(bytes.subarray(pointer, end));
  }
  function timed(exports) {
    const copy = { ...exports };
    memory = Object.values(exports).find((value) => value instanceof WebAssembly.Memory);
    const inner = exports[door];
    copy[door] = (methodPtr, argsPtr) => {
      const started = performance.now();
      try {
        return inner(methodPtr, argsPtr);
      } finally {
        const ms = performance.now() - started;
        state.coreMs += ms;
        const method = methodAt(methodPtr);
        if (state.recording) state.doorCalls.push({ method, ms, at: started });
        if (method === 'plan.write') {
          state.save.writeMs += ms;
          state.save.writes += 1;
        }
      }
    };
    return copy;
  }
  function wrapped(result) {
    state.wasmReadyAt = performance.now();
    return { module: result.module, instance: { exports: timed(result.instance.exports) } };
  }
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(wrapped);
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = (source, imports) =>
    source instanceof WebAssembly.Module
      ? instantiate(source, imports).then((instance) => ({ exports: timed(instance.exports) }))
      : instantiate(source, imports).then(wrapped);

  // The first complete Home: its four scorecards and the overall gauge are drawn, then a frame.
  const complete = () =>
    document.querySelector('.home [aria-label="My four scorecards"]') !== null &&
    document.querySelector('.home svg.gauge') !== null;
  const firstHome = new MutationObserver(() => {
    if (state.homeSeenAt !== null || !complete()) return;
    state.homeSeenAt = performance.now();
    state.coreMsAtHome = state.coreMs;
    state.startCalls = state.doorCalls;
    state.doorCalls = [];
    state.recording = false;
    firstHome.disconnect();
    requestAnimationFrame(() => {
      state.homeAt = performance.now();
    });
  });
  firstHome.observe(document, { childList: true, subtree: true });

  // What Home shows, words and names: a check-in changes some of it (points, what is due, a
  // score), whatever the plan.
  function homeSignature() {
    const home = document.querySelector('.home');
    if (home === null) return '';
    const names = [...home.querySelectorAll('[aria-label]')].map((e) =>
      e.getAttribute('aria-label'),
    );
    return `${home.textContent}\n${names.join('\n')}`;
  }

  // Arms one measurement: a click on the button named `name` (its label, else its text) starts
  // it, the first frame after Home shows a change ends it.
  window.__HOME_BENCH_ARM__ = (name) => {
    const before = homeSignature();
    const run = { clickAt: null, seenAt: null, frameAt: null, coreMs: 0, calls: [] };
    state.checkIn = run;
    let coreAtClick = 0;
    const onClick = (event) => {
      const button = event.target instanceof Element ? event.target.closest('button') : null;
      if (button === null) return;
      if ((button.getAttribute('aria-label') ?? button.textContent?.trim()) !== name) return;
      document.removeEventListener('click', onClick, true);
      run.clickAt = performance.now();
      performance.mark('home-bench-click');
      coreAtClick = state.coreMs;
      state.doorCalls = [];
      state.recording = true;
    };
    document.addEventListener('click', onClick, true);
    const watcher = new MutationObserver(() => {
      if (run.clickAt === null || run.seenAt !== null || homeSignature() === before) return;
      run.seenAt = performance.now();
      watcher.disconnect();
      requestAnimationFrame(() => {
        run.frameAt = performance.now();
        performance.mark('home-bench-frame');
        run.coreMs = state.coreMs - coreAtClick;
        run.calls = state.doorCalls;
        state.recording = false;
      });
    });
    watcher.observe(document.querySelector('.home') ?? document, {
      childList: true,
      subtree: true,
      characterData: true,
      attributes: true,
    });
  };
}

const launchArgs = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-quic',
];

async function openPage(browser, plan) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 900 } });
  const page = await context.newPage();
  if (plan.saved !== null) {
    // The plan is in storage before the page starts, as a returning person's is: written from
    // a file of the same origin, so the page's own script never runs before it.
    await page.goto(`${origin}/favicon.svg`);
    await page.evaluate(([key, text]) => localStorage.setItem(key, text), [planKey, plan.saved]);
  }
  await context.addInitScript(probe, { today: plan.today, door: plan.door });
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  await page.goto(`${origin}/index.html`);
  const complete = await page
    .waitForFunction(() => window.__HOME_BENCH__?.homeAt != null, null, { timeout: 60_000 })
    .then(
      () => true,
      () => false,
    );
  if (problems.length > 0) throw new Error(`The page failed: ${problems.join('; ')}`);
  // A page built before Home had its four scorecards and its gauge never counts as complete.
  if (!complete) throw new Error(`No complete Home within a minute in ${dist}; is it built?`);
  return { context, page };
}

// The first complete Home of one fresh load, after a settled browser.
async function oneLoad(browser, plan) {
  const { context, page } = await openPage(browser, plan);
  const figures = await page.evaluate(() => {
    const state = window.__HOME_BENCH__;
    return {
      homeMs: state.homeAt,
      coreMs: state.coreMsAtHome,
      calls: state.startCalls,
      wasmReadyMs: state.wasmReadyAt,
      isSample: window.__TOVRIKA_STORE__.getState().data.isSample,
    };
  });
  await context.close();
  return figures;
}

// Lets the page finish what a check-in set going (the delayed save among it) before the next.
async function settle(page) {
  await page.waitForTimeout(400);
  await page.evaluate(
    () =>
      new Promise((done) => {
        requestAnimationFrame(() => requestAnimationFrame(done));
      }),
  );
}

// Opens the dialog for one way to know and names the button that checks it in with one click.
// Home's own button for a due "how often" measure where there is one ("I did it today");
// otherwise (a plan checked in to the day) the dialog opened through the store, as a goal's
// page opens it, for the first "how much" measure, checked in with its first quick amount.
async function openDialog(page) {
  const dueLabel = await page.evaluate(() => {
    const measures = window.__TOVRIKA_STORE__.getState().data.measures;
    const buttons = [...document.querySelectorAll('.home button[aria-label^="Check in: "]')];
    for (const button of buttons) {
      const label = button.getAttribute('aria-label').slice('Check in: '.length);
      if (measures.some((m) => m.label === label && m.kind === 'howOften')) return label;
    }
    return null;
  });
  const dialog = page.getByRole('dialog', { name: 'Check in' });
  if (dueLabel !== null) {
    await page.getByRole('button', { name: `Check in: ${dueLabel}`, exact: true }).click();
    return { dialog, button: dialog.getByRole('button', { name: 'I did it today', exact: true }) };
  }
  const opened = await page.evaluate(() => {
    const store = window.__TOVRIKA_STORE__;
    const measure = store.getState().data.measures.find((m) => m.kind === 'howMuch');
    if (measure === undefined) return false;
    store.setState({ checkInFor: measure.id });
    return true;
  });
  if (!opened) throw new Error('No way to know to check in on');
  return { dialog, button: dialog.locator('.checkin-quick button').first() };
}

async function oneCheckIn(page) {
  const { dialog, button } = await openDialog(page);
  await button.waitFor();
  const name = await button.evaluate(
    (element) => element.getAttribute('aria-label') ?? element.textContent.trim(),
  );
  await settle(page);
  await page.evaluate((armed) => {
    window.__HOME_BENCH__.save = { writeMs: 0, storeMs: 0, writes: 0 };
    window.__HOME_BENCH_ARM__(armed);
  }, name);
  await button.click();
  await page.waitForFunction(() => window.__HOME_BENCH__.checkIn?.frameAt != null);
  const run = await page.evaluate(() => window.__HOME_BENCH__.checkIn);
  // Back to where it started: the check-in undone and the dialog closed.
  await dialog.getByRole('button', { name: /^Undo/ }).click();
  await page.keyboard.press('Escape');
  await dialog.waitFor({ state: 'detached' });
  await settle(page);
  run.save = await page.evaluate(() => window.__HOME_BENCH__.save);
  return run;
}

const spread = (values) => `${ms(Math.min(...values))}–${ms(Math.max(...values))}`;

function summary(runs, door) {
  const byMethod = new Map();
  for (const call of door) {
    const known = byMethod.get(call.method) ?? { count: 0, ms: 0 };
    byMethod.set(call.method, { count: known.count + 1, ms: known.ms + call.ms });
  }
  return [...byMethod]
    .map(([method, { count, ms: total }]) => `${method} ×${count / runs} ${ms(total / runs)} ms`)
    .join(', ');
}

async function measure(browser, plan) {
  const starts = [];
  for (let i = 0; i < loads; i++) starts.push(await oneLoad(browser, plan));
  if (starts.some((start) => start.isSample !== plan.isSample)) {
    throw new Error(`${plan.name}: the page did not start on the plan it was given`);
  }
  const homeMs = starts.map((start) => start.homeMs);
  console.log(
    `${plan.name}: navigation start to the first complete Home: ${ms(median(homeMs))} ms ` +
      `(median of ${loads}, ${spread(homeMs)}), of which the core ` +
      `${ms(median(starts.map((start) => start.coreMs)))} ms and the core loaded at ` +
      `${ms(median(starts.map((start) => start.wasmReadyMs)))} ms`,
  );
  if (detail) {
    const calls = starts.flatMap((start) => start.calls);
    console.log(`  door calls per start: ${summary(starts.length, calls)}`);
  }

  const { context, page } = await openPage(browser, plan);
  let client = null;
  if (profileFolder !== undefined) {
    client = await context.newCDPSession(page);
    await client.send('Profiler.enable');
    await client.send('Profiler.setSamplingInterval', { interval: 100 });
    await client.send('Profiler.start');
  }
  if (traceFolder !== undefined) {
    mkdirSync(traceFolder, { recursive: true });
    await browser.startTracing(page, {
      path: join(traceFolder, `${plan.slug}-checkins.json`),
      categories: ['devtools.timeline', 'blink.user_timing', 'v8.execute'],
    });
  }
  const runs = [];
  for (let i = 0; i < checkIns; i++) runs.push(await oneCheckIn(page));
  if (traceFolder !== undefined) await browser.stopTracing();
  if (client !== null) {
    const { profile } = await client.send('Profiler.stop');
    mkdirSync(profileFolder, { recursive: true });
    const file = join(profileFolder, `${plan.slug}-checkins.cpuprofile`);
    writeFileSync(file, JSON.stringify(profile));
    console.log(`${plan.name}: CPU profile of the check-ins in ${file}`);
  }
  await context.close();
  const frame = runs.map((run) => run.frameAt - run.clickAt);
  const seen = runs.map((run) => run.seenAt - run.clickAt);
  const core = runs.map((run) => run.coreMs);
  console.log(
    `${plan.name}: one check-in, click to the first frame of Home drawn again: ` +
      `${ms(median(frame))} ms (median of ${checkIns}, ${spread(frame)}); ` +
      `Home changed after ${ms(median(seen))} ms, the core ${ms(median(core))} ms of it`,
  );
  const saved = runs.filter((run) => run.save.writes > 0);
  if (saved.length > 0) {
    const write = saved.map((run) => run.save.writeMs / run.save.writes);
    const store = saved.map((run) => run.save.storeMs / run.save.writes);
    console.log(
      `${plan.name}: the delayed save after a check-in: the plan's text written by the core ` +
        `${ms(median(write))} ms (${spread(write)}), put in storage ${ms(median(store))} ms ` +
        `(${spread(store)})`,
    );
  }
  if (detail) {
    const calls = runs.flatMap((run) => run.calls.filter((call) => call.at < run.frameAt));
    console.log(`  door calls per check-in: ${summary(runs.length, calls)}`);
  }
}

const door = doorExportName();
const server = await startServer(dist, port);
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: launchArgs,
});
try {
  console.log(`== Home in Chromium (${dist})`);
  await measure(browser, {
    name: 'example plan',
    slug: 'example',
    today: '2025-03-04',
    saved: null,
    isSample: true,
    door,
  });
  await measure(browser, {
    name: 'large plan',
    slug: 'large',
    // Inside the plan's three years, so every week has its check-ins.
    today: '2025-06-18',
    saved: await largePlanText(),
    isSample: false,
    door,
  });
} finally {
  await browser.close();
  server.kill();
}
