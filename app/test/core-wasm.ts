import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

// The core's compiled bytes, as built by `make core-wasm`. (A path rather than a URL object:
// under jsdom the global URL is the DOM's, which Node's file functions do not take.)
export function coreWasmBytes(): Uint8Array {
  const here = dirname(fileURLToPath(import.meta.url));
  return readFileSync(join(here, '../core/generated/tovrika-core.wasm'));
}
