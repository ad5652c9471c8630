// The part of the Emscripten module the client uses: the door, the allocator and the runtime's
// UTF-8 helpers. Pointers are byte offsets into the module's memory; 0 is "none".
export interface CoreModule {
  _tovrika_call(methodPtr: number, argsJsonPtr: number): number;
  _malloc(size: number): number;
  _free(ptr: number): void;
  UTF8ToString(ptr: number): string;
  stringToUTF8(text: string, ptr: number, maxBytesToWrite: number): void;
  lengthBytesUTF8(text: string): number;
}

export interface CoreModuleOptions {
  // The compiled core handed in directly, where fetching the .wasm file beside the glue cannot
  // work (Node reads it from disk).
  wasmBinary?: Uint8Array;
}

export type CoreModuleFactory = (options?: CoreModuleOptions) => Promise<CoreModule>;
