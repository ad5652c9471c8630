// Every page test runs against the real core, loaded once per test file from the WebAssembly
// build (Node cannot fetch the file beside the glue, so the bytes are handed in).
import { cleanup } from '@testing-library/react';
import { afterEach } from 'vitest';
import { loadCore } from '../core';
import { coreWasmBytes } from './core-wasm';

const loaded = await loadCore({ wasmBinary: coreWasmBytes() });
if (!loaded.ok) throw new Error(`The core did not load for the tests: ${loaded.error}`);

// Screens are started with React's act(), as the page starts them, outside Testing Library.
(globalThis as { IS_REACT_ACT_ENVIRONMENT?: boolean }).IS_REACT_ACT_ENVIRONMENT = true;

afterEach(cleanup);
