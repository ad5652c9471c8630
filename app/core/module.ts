// The part of the Emscripten module the client uses: the door (two ways in), the allocator, the module's
// memory as bytes and the runtime's UTF-8 reader. Pointers are byte offsets into the
// module's memory; 0 is "none".
export interface CoreModule {
  _tovrika_call(methodPtr: number, argsJsonPtr: number): number;
  // The same with the argument "text" as bytes beside the others.
  _tovrika_call_text(methodPtr: number, argsJsonPtr: number, textPtr: number, size: number): number;
  _malloc(size: number): number;
  _free(ptr: number): void;
  UTF8ToString(ptr: number): string;
  // A new view each time the memory grows: read it after any call that may allocate.
  readonly HEAPU8: Uint8Array;
}

export interface CoreModuleOptions {
  // The compiled core handed in directly, where fetching the .wasm file beside the glue cannot
  // work (Node reads it from disk).
  wasmBinary?: Uint8Array;
}

export type CoreModuleFactory = (options?: CoreModuleOptions) => Promise<CoreModule>;
