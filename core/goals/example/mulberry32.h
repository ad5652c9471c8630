#pragma once

#include <cstdint>

namespace tovrika::goals {

// The small published generator, ported bit for bit from its 32-bit integer form, so that
// one seed gives the same numbers here as anywhere else it runs.
class Mulberry32 {
 public:
  explicit Mulberry32(std::uint32_t seed) : state_(seed) {}

  // The next number in [0, 1).
  double next() {
    state_ += 0x6D2B79F5u;
    std::uint32_t t = state_;
    t = (t ^ (t >> 15)) * (t | 1u);
    t ^= t + (t ^ (t >> 7)) * (t | 61u);
    return static_cast<double>(t ^ (t >> 14)) / 4294967296.0;
  }

 private:
  std::uint32_t state_;
};

}  // namespace tovrika::goals
