/*
 * Supplies the current time and random words from two function-local slots. Tests can fill either
 * slot to fix its output, and it stays fixed until cleared with an empty optional.
 */
#include "support/clock.h"

#include <chrono>
#include <random>

namespace tovrika::clock {
namespace {

std::optional<double>& nowSlot() {
  static std::optional<double> slot;
  return slot;
}

std::optional<std::mt19937>& seeded() {
  static std::optional<std::mt19937> generator;
  return generator;
}

}  // namespace

double nowMillis() {
  if (nowSlot()) return *nowSlot();
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void setNowOverride(std::optional<double> millis) { nowSlot() = millis; }

std::uint32_t randomWord() {
  if (seeded()) return (*seeded())();
  static std::random_device device;
  return device();
}

void setRandomSeed(std::optional<std::uint32_t> seed) {
  if (seed) {
    // Emplacing restarts the generator, so setting the same seed again replays the same words.
    seeded().emplace(*seed);
  } else {
    seeded().reset();
  }
}

}  // namespace tovrika::clock
