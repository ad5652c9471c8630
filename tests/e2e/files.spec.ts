import { readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { expect, test } from '@playwright/test';

const dist = process.env.TOVRIKA_DIST ?? fileURLToPath(new URL('../../app/dist/', import.meta.url));

// The host embeds exactly these files, so the build must produce nothing more under assets/.
test('the build holds one script, one style sheet, the two Latin fonts and the core', () => {
  const assets = readdirSync(`${dist}assets`);
  const byKind = (ending: string) => assets.filter((name) => name.endsWith(ending));
  expect(byKind('.js')).toHaveLength(1);
  expect(byKind('.css')).toHaveLength(1);
  expect(byKind('.wasm')).toHaveLength(1);
  expect(
    byKind('.woff2')
      .map((name) => name.replace(/-[\w-]{8}\.woff2$/, ''))
      .sort(),
  ).toEqual(['bricolage-grotesque-latin-wdth-normal', 'figtree-latin-wght-normal']);
  expect(assets).toHaveLength(5);
});

test('the only scripts in the page are the module script and the inert seed', async ({
  request,
}) => {
  const html = await (await request.get('index.html')).text();
  const scripts = [...html.matchAll(/<script\b([^>]*)>([\s\S]*?)<\/script>/g)].map((match) => ({
    attributes: match[1]?.trim(),
    body: match[2]?.trim(),
  }));
  expect(scripts).toEqual([
    {
      attributes: expect.stringMatching(/^type="module" crossorigin src="\.\/assets\/[^"]+\.js"$/),
      body: '',
    },
    { attributes: 'id="tovrika-seed" type="application/json"', body: 'null' },
  ]);
});

// Width and height from a PNG's header chunk.
function pngSize(bytes: Buffer): string {
  expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
  return `${bytes.readUInt32BE(16)}x${bytes.readUInt32BE(20)}`;
}

test('every icon the manifest names exists at the size it states, the last one maskable', async ({
  request,
}) => {
  const manifest = (await (await request.get('manifest.webmanifest')).json()) as {
    icons: { src: string; sizes: string; type: string; purpose?: string }[];
  };
  for (const icon of manifest.icons) {
    const response = await request.get(icon.src);
    expect(response.status(), icon.src).toBe(200);
    expect(pngSize(await response.body()), icon.src).toBe(icon.sizes);
  }
  expect(manifest.icons.map((icon) => icon.purpose ?? 'any')).toEqual(['any', 'any', 'maskable']);
  expect(pngSize(await (await request.get('icons/apple-touch-icon.png')).body())).toBe('180x180');
});
