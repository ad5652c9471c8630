import { describe, expect, it } from 'vitest';
import { call } from './call';
import { loadCore } from './load';

describe('loadCore', () => {
  it('answers a broken WebAssembly file with a reason and keeps the loaded core', async () => {
    const broken = new Uint8Array([0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00, 0xff]);
    const loaded = await loadCore({ wasmBinary: broken });
    expect(loaded.ok).toBe(false);
    expect(!loaded.ok && loaded.error).not.toBe('');
    expect(call('core.version', {})).toEqual({ ok: true, value: '0.1.0' });
  });
});
