// The large plan as the page's own benchmarks build it: the generator is TypeScript, so it is
// turned into JavaScript with the page's compiler and imported from memory.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const repo = resolve(fileURLToPath(new URL('.', import.meta.url)), '../../..');

export async function largePlanText() {
  const require = createRequire(join(repo, 'app/package.json'));
  const ts = require('typescript');
  const source = readFileSync(join(repo, 'app/bench/large-plan.ts'), 'utf8');
  const { outputText } = ts.transpileModule(source, {
    compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
  });
  const generator = await import(`data:text/javascript,${encodeURIComponent(outputText)}`);
  return JSON.stringify(generator.largePlan());
}
