#pragma once

#include <cstdint>
#include <optional>

namespace tovrika::clock {

// "Now" in whole milliseconds since the epoch, from the system clock unless fixed.
double nowMillis();
void setNowOverride(std::optional<double> millis);

// Random words from the system's random source, or from a fixed seed so tests repeat.
std::uint32_t randomWord();
void setRandomSeed(std::optional<std::uint32_t> seed);

}  // namespace tovrika::clock
