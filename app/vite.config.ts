// The page lives at the root of app/ (Vite's convention keeps index.html beside the config);
// its static files (manifest, favicon, icons) come from assets/public.
import { readFileSync } from 'node:fs';
import react from '@vitejs/plugin-react';
import { defineConfig } from 'vitest/config';

// index.html carries the one copy of the content-security policy; the preview server sends the
// same text as a header, as the desktop host does.
function contentSecurityPolicy(): string {
  const html = readFileSync(new URL('./index.html', import.meta.url), 'utf8');
  const found = /http-equiv="Content-Security-Policy"\s+content="([^"]+)"/.exec(html);
  if (!found?.[1]) throw new Error('index.html has no Content-Security-Policy meta element.');
  return found[1];
}

export default defineConfig({
  // Relative addresses, so the same build works under tovrika://app/ and on 127.0.0.1.
  base: './',
  publicDir: 'assets/public',
  plugins: [react()],
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    // Fonts and the core stay files of their own: the host serves each with its content type.
    assetsInlineLimit: 0,
    // One module script and nothing inline: the policy allows no inline script.
    modulePreload: { polyfill: false },
  },
  preview: {
    host: '127.0.0.1',
    headers: { 'Content-Security-Policy': contentSecurityPolicy() },
  },
  test: {
    environment: 'jsdom',
    include: ['**/*.test.{ts,tsx}'],
    exclude: ['node_modules/**', 'dist/**'],
    setupFiles: ['./test/setup.ts'],
    reporters: ['default', 'junit'],
    outputFile: { junit: '../build/test-results/app.xml' },
  },
});
