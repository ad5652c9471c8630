import { installCore } from './call';
// The glue is bundled into the page's one script; the .wasm it names becomes an asset.
import createCoreModule from './generated/tovrika-core.mjs';
import type { CoreModuleOptions } from './module';
import { describeThrown, failure, ok, type Result } from './result';

// Loads the WebAssembly core and makes it the one call() uses. In the browser the glue fetches
// its .wasm beside the script; Node passes the bytes in options.wasmBinary.
export async function loadCore(options: CoreModuleOptions = {}): Promise<Result<void>> {
  try {
    installCore(await createCoreModule(options));
    return ok(undefined);
  } catch (thrown) {
    return failure(describeThrown(thrown));
  }
}
