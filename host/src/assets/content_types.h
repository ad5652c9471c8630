#pragma once

#include <string_view>

namespace tovrika::host {

// The usual content type of a page file, from its name's extension. WebAssembly must be
// application/wasm or WebAssembly.instantiateStreaming refuses it.
std::string_view contentTypeFor(std::string_view fileName);

}  // namespace tovrika::host
