#pragma once

namespace tovrika {

inline constexpr const char* kVersion = "0.1.0";

}  // namespace tovrika
