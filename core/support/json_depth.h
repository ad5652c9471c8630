#pragma once

#include <string_view>

namespace tovrika::json_depth {

// Deeper than anything the plan's own records need (fewer than ten levels), and shallow enough
// that copying, comparing and writing kept unknown fields never runs out of stack, natively or
// in WebAssembly.
inline constexpr int kLimit = 256;

// Whether JSON text opens more than `limit` arrays and objects inside one another. One pass
// over the text, brackets inside strings not counted; it reads malformed text too, so it can
// run before any parse.
bool deeperThan(std::string_view text, int limit = kLimit);

}  // namespace tovrika::json_depth
