import { defineConfig } from '@playwright/test';

// The port the built page is served on for these tests (make serve uses 4173).
export const port = Number(process.env.TOVRIKA_E2E_PORT ?? 4174);

// A run beside another (several builds at once) keeps its artifacts and results apart.
const out = process.env.TOVRIKA_E2E_OUT ?? '../../build';

export default defineConfig({
  testDir: '.',
  testMatch: '*.spec.ts',
  outputDir: `${out}/e2e-artifacts`,
  forbidOnly: Boolean(process.env.CI),
  retries: 0,
  workers: 1,
  reporter: [['list'], ['junit', { outputFile: `${out}/test-results/e2e.xml` }]],
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    browserName: 'chromium',
    headless: true,
    // Debian's Chromium: the tests never download a browser of their own.
    launchOptions: {
      executablePath: '/usr/bin/chromium',
      args: [
        '--headless',
        '--no-sandbox',
        '--disable-gpu',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        '--no-first-run',
        '--disable-quic',
      ],
    },
  },
  webServer: {
    command: `node serve.mjs ${port}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stdout: 'ignore',
  },
});
