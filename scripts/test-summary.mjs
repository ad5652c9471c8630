// Sums the JUnit files of every suite into the one closing line the CI reads.
// Usage: node scripts/test-summary.mjs RESULTS_DIR [EXTRA_FAILURES]
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

const [dir, extra = '0'] = process.argv.slice(2);
let passed = 0;
let failed = Number(extra);
let skipped = 0;
for (const name of readdirSync(dir).filter((n) => n.endsWith('.xml')).sort()) {
  const text = readFileSync(join(dir, name), 'utf8');
  const head = text.match(/<testsuites\b[^>]*>/) ?? text.match(/<testsuite\b[^>]*>/);
  if (!head) {
    console.log(`${name}: no results`);
    failed += 1;
    continue;
  }
  const count = (attr) => Number(head[0].match(new RegExp(`\\b${attr}="(\\d+)"`))?.[1] ?? 0);
  const bad = count('failures') + count('errors');
  const skip = count('skipped') + count('disabled');
  const good = Math.max(0, count('tests') - bad - skip);
  console.log(`${name.replace(/\.xml$/, '')}: ${good} passed, ${bad} failed`);
  passed += good;
  failed += bad;
  skipped += skip;
}
console.log(`${passed} passed, ${failed} failed` + (skipped ? `, ${skipped} skipped` : ''));
process.exit(failed ? 1 : 0);
