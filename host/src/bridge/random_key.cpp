#include "bridge/random_key.h"

#include <random>

namespace tovrika::host {

std::string newBridgeKey() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::random_device source;  // the system's random source (getrandom on Linux)
  std::string key;
  for (int block = 0; block < 4; ++block) {
    auto bits = source();
    for (int digit = 0; digit < 8; ++digit) {
      key += kDigits[bits & 0xfU];
      bits >>= 4U;
    }
  }
  return key;
}

}  // namespace tovrika::host
