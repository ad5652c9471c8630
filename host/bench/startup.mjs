// node host/bench/startup.mjs [BUILD_DIR] [RUNS]: the desktop program's start, step by step,
// beside a blank page loaded in the same window, and what it holds in memory once started.
// Run on a display (host/bench/run starts a private one). BUILD_DIR is a build of host/ with
// the page (default build/host).
//
// Three starts, each RUNS times (default 5), medians printed:
//   blank          the same program loading an empty document: the floor
//   first start    an empty home folder: the example plan
//   returning      a home folder whose page storage holds the large generated plan
// Every step is in milliseconds from the moment the program was started; the page's own
// steps come from the marks the page sets on its performance timeline and its navigation
// timing. Memory is the proportional set size (PSS) of the program and every process under
// it (the WebKit web and network processes), sampled 5 s after the start.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { largePlanText } from '../../tests/e2e/bench/large-plan.mjs';

const [build = 'build/host', runsText = '5'] = process.argv.slice(2);
const runs = Number(runsText);
const probe = join(build, 'tovrika-probe');
const planKey = 'tovrika.plan.v1';
const sampleAfterMs = 5000;
// The window stays open past the memory sample, so that every run is sampled alike.
const holdMs = sampleAfterMs + 1500;

// The page's steps, as a script run in the page once it has loaded: it waits for the first
// screen's mark, then reads the timeline. Times are milliseconds since the page's time origin.
const pageScript = `
  const at = (name) => performance.getEntriesByName(name)[0]?.startTime ?? null;
  const since = Date.now();
  await new Promise((resolve) => {
    const check = () =>
      at('tovrika first screen') !== null || Date.now() - since > 30000
        ? resolve()
        : requestAnimationFrame(check);
    check();
  });
  const navigation = performance.getEntriesByType('navigation')[0];
  const steps = {
    origin: performance.timeOrigin,
    document: navigation ? navigation.responseEnd : null,
    script: at('tovrika script running'),
    core: at('tovrika core ready'),
    fonts: at('tovrika fonts ready'),
    plan: at('tovrika plan ready'),
    firstScreen: at('tovrika first screen'),
  };
  await new Promise((resolve) => setTimeout(resolve, HOLD_UNTIL - Date.now()));
  return steps;`;

const blankScript = `
  const steps = { origin: performance.timeOrigin, ready: performance.now() };
  await new Promise((resolve) => setTimeout(resolve, HOLD_UNTIL - Date.now()));
  return steps;`;

// The processes under pid (its children, theirs, and so on), pid included.
function processTree(pid) {
  const parents = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      // The command name is in parentheses and may hold spaces; the parent follows the state.
      const after = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(name), {
        parent: Number(after[1]),
        name: stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')')),
      });
    } catch {
      // Gone between the listing and the read.
    }
  }
  const tree = [{ pid, name: parents.get(pid)?.name ?? '' }];
  for (let i = 0; i < tree.length; i += 1) {
    for (const [child, info] of parents) {
      if (info.parent === tree[i].pid) tree.push({ pid: child, name: info.name });
    }
  }
  return tree;
}

function pssKiB(pid) {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    return Number(/^Pss:\s+(\d+) kB/m.exec(rollup)?.[1] ?? 0);
  } catch {
    return 0;
  }
}

function memoryOf(pid) {
  let all = 0;
  let web = 0;
  for (const process of processTree(pid)) {
    const pss = pssKiB(process.pid);
    all += pss;
    if (process.name.startsWith('WebKitWebProces')) web += pss;
  }
  return { all: all / 1024, web: web / 1024 };
}

// Starts the probe with a home folder and a script; resolves to its report, the moment it
// was started and its memory 5 s later.
function startProgram(home, script, extra = []) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const file = join(home, 'script.js');
    writeFileSync(file, script.replace('HOLD_UNTIL', String(started + holdMs)));
    const env = { ...process.env, HOME: home, DBUS_SESSION_BUS_ADDRESS: 'disabled:' };
    for (const name of ['XDG_DATA_HOME', 'XDG_CACHE_HOME', 'XDG_CONFIG_HOME']) delete env[name];
    const child = spawn(probe, [...extra, `--script-file=${file}`], {
      env,
      stdio: ['ignore', 'pipe', 'ignore'],
    });
    let memory = null;
    const sampler = setTimeout(() => {
      memory = memoryOf(child.pid);
    }, sampleAfterMs);
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
    });
    child.on('error', reject);
    child.on('close', () => {
      clearTimeout(sampler);
      try {
        const report = JSON.parse(out.trim().split('\n').pop());
        if (report.error) throw new Error(report.error);
        resolve({ started, steps: report.result, memory });
      } catch (error) {
        reject(new Error(`the probe's report cannot be read (${error.message}): ${out}`));
      }
    });
  });
}

function freshHome() {
  return mkdtempSync(join(tmpdir(), 'tovrika-startup-'));
}

// A home folder whose page storage holds the large plan, as a person's own plan.
async function homeWithLargePlan() {
  const home = freshHome();
  const text = await largePlanText();
  const seed = `localStorage.setItem(${JSON.stringify(planKey)}, ${JSON.stringify(text)});
    return localStorage.getItem(${JSON.stringify(planKey)}).length;`;
  const kept = await startProgram(home, seed);
  if (kept.steps !== text.length)
    throw new Error("the large plan was not kept in the page's storage");
  return home;
}

const median = (values) => {
  const known = values.filter((value) => value !== null && Number.isFinite(value));
  if (!known.length) return null;
  const sorted = [...known].sort((a, b) => a - b);
  return sorted[Math.floor((sorted.length - 1) / 2)];
};

// Each run's steps, as milliseconds from the program's start.
function fromStart(run) {
  const out = {};
  for (const [name, value] of Object.entries(run.steps)) {
    if (name === 'origin') continue;
    out[name] = value === null ? null : run.steps.origin + value - run.started;
  }
  out.webView = run.steps.origin - run.started;
  return out;
}

async function measure(makeHome, script, extra, keepHome) {
  const results = [];
  const shared = keepHome ? await makeHome() : null;
  for (let i = 0; i < runs; i += 1) {
    const home = shared ?? (await makeHome());
    try {
      const run = await startProgram(home, script, extra);
      results.push({ steps: fromStart(run), memory: run.memory });
    } finally {
      if (!shared) rmSync(home, { recursive: true, force: true });
    }
  }
  if (shared) rmSync(shared, { recursive: true, force: true });
  const steps = {};
  for (const name of Object.keys(results[0].steps)) {
    steps[name] = median(results.map((result) => result.steps[name]));
  }
  const memory = {
    all: median(results.map((result) => result.memory?.all ?? null)),
    web: median(results.map((result) => result.memory?.web ?? null)),
  };
  return { steps, memory };
}

const blank = await measure(freshHome, blankScript, ['--blank'], false);
const first = await measure(freshHome, pageScript, [], false);
const returning = await measure(homeWithLargePlan, pageScript, [], true);

const rows = [
  ['program and web view started', 'webView'],
  ['page document served', 'document'],
  ['script running', 'script'],
  ['core compiled and ready', 'core'],
  ['fonts loaded (meanwhile)', 'fonts'],
  ['plan read or example built', 'plan'],
  ['first screen drawn', 'firstScreen'],
];
const ms = (value) => (value === null ? '-' : `${Math.round(value)}`);
const pad = (text, width) => String(text).padStart(width);
console.log(`start-up, step by step (ms from starting the program, medians of ${runs}):`);
console.log(`${''.padEnd(30)}${pad('first start', 12)}${pad('returning', 12)}`);
console.log(`${''.padEnd(30)}${pad('(example)', 12)}${pad('(large)', 12)}`);
// A step the page did not mark (an older build of it) is left out.
for (const [label, name] of rows.filter(([, step]) => first.steps[step] !== null)) {
  console.log(
    `  ${label.padEnd(28)}${pad(ms(first.steps[name]), 12)}${pad(ms(returning.steps[name]), 12)}`,
  );
}
const blankReady = blank.steps.ready;
const ratio = (value, floor) => (value && floor ? `${(value / floor).toFixed(2)}×` : '-');
console.log(`start-up to a blank page in the same window: ${ms(blankReady)} ms`);
console.log(
  `start-up to the first screen, first start (example plan): ${ms(first.steps.firstScreen)} ms, ` +
    `${ratio(first.steps.firstScreen, blankReady)} the blank page`,
);
console.log(
  `start-up to the first screen, returning with the large plan: ${ms(returning.steps.firstScreen)} ms, ` +
    `${ratio(returning.steps.firstScreen, blankReady)} the blank page`,
);
const mb = (value) => (value === null ? '-' : `${Math.round(value)} MB`);
console.log(
  `memory 5 s after the start (PSS, the program and its WebKit processes; the web process alone):`,
);
console.log(`  blank page:                 ${mb(blank.memory.all)}; ${mb(blank.memory.web)}`);
for (const [label, result] of [
  ['first start (example plan)', first],
  ['returning (large plan)', returning],
]) {
  console.log(
    `  ${`${label}:`.padEnd(28)}${mb(result.memory.all)} (${ratio(result.memory.all, blank.memory.all)}); ` +
      `${mb(result.memory.web)} (${ratio(result.memory.web, blank.memory.web)})`,
  );
}
