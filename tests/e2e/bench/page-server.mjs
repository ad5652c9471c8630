// The built page served on 127.0.0.1 for a benchmark run, by the same server the tests use.
import { spawn } from 'node:child_process';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = fileURLToPath(new URL('.', import.meta.url));

// Resolves with the server process once it is listening; rejects if it stops first.
export function startServer(dist, port) {
  const server = spawn(process.execPath, [join(here, '../serve.mjs'), String(port)], {
    env: { ...process.env, TOVRIKA_DIST: dist },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolveStart, rejectStart) => {
    server.once('exit', (code) => {
      rejectStart(new Error(`The page server stopped (${code})`));
    });
    server.stdout.once('data', () => {
      resolveStart(server);
    });
  });
}
