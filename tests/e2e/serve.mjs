// Serves the built page (app/dist) on 127.0.0.1 the way the desktop host does: each file with
// its content type and the page's content-security policy as a header, nothing from outside
// the folder. Usage: node serve.mjs [port]
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { readFileSync } from 'node:fs';
import { extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// TOVRIKA_DIST lets a second build be served beside the usual one.
const root = process.env.TOVRIKA_DIST ?? fileURLToPath(new URL('../../app/dist/', import.meta.url));
const port = Number(process.argv[2] ?? 4174);

const contentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.woff2': 'font/woff2',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
};

// The page carries the one copy of its policy; the header repeats it, as the host's does.
function contentSecurityPolicy() {
  const html = readFileSync(join(root, 'index.html'), 'utf8');
  const found = /http-equiv="Content-Security-Policy"\s+content="([^"]+)"/.exec(html);
  if (!found) throw new Error(`${root}index.html has no Content-Security-Policy meta element`);
  return found[1];
}
const policy = contentSecurityPolicy();

// Maps an address path to a file inside the folder, or null for anything outside it.
function fileFor(urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (path.includes('\0')) return null;
  if (path.endsWith('/')) path += 'index.html';
  // join() resolves every "..", so a path that climbs out no longer starts with the folder.
  const file = join(root, path);
  return file.startsWith(root) ? file : null;
}

const server = createServer(async (request, response) => {
  const path = new URL(request.url ?? '/', 'http://127.0.0.1').pathname;
  const file = request.method === 'GET' || request.method === 'HEAD' ? fileFor(path) : null;
  let body = null;
  if (file !== null) {
    body = await readFile(file).catch(() => null);
  }
  if (body === null) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' });
    response.end('Not found');
    return;
  }
  response.writeHead(200, {
    'Content-Type': contentTypes[extname(file)] ?? 'application/octet-stream',
    'Content-Length': body.length,
    'Content-Security-Policy': policy,
    'Cache-Control': 'no-store',
  });
  response.end(request.method === 'HEAD' ? undefined : body);
});

server.listen(port, '127.0.0.1', () => {
  console.log(`Serving ${root} on http://127.0.0.1:${port}/`);
});
