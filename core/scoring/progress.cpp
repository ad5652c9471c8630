/*
 * Scores one value against a measure's target as a percentage from 0 to 100. stayUnder, moveNumber
 * and doneOrNot have their own rules, and every other kind is a plain share of the target.
 */
#include "scoring/progress.h"

#include <algorithm>

namespace tovrika::scoring {
namespace {

double clampPercent(double value) {
  if (!(value >= 0)) return 0;  // also a NaN from an infinite reading
  return std::min(value, 100.0);
}

double towardTarget(double value, double target) {
  // A zero or negative target makes any positive value a full 100.
  if (target <= 0) return value > 0 ? 100 : 0;
  return 100 * value / target;
}

}  // namespace

double measureProgress(const plan::DraftMeasure& measure, double value) {
  const double target = measure.target;
  const std::string& kind = measure.kind;
  if (kind == "stayUnder") {
    // Past the limit the score shrinks with the overshoot: target 5 and value 10 gives 50.
    if (target > 0) return value <= target ? 100 : clampPercent(100 * target / value);
    const double start = measure.start.value_or(0);
    if (start <= 0) return value <= 0 ? 100 : 0;
    // Without a limit, progress is how far the value fell below the start: start 20 and value 5
    // gives 75.
    return clampPercent(100 * (1 - value / start));
  }
  if (kind == "moveNumber") {
    const double start = measure.start.value_or(0);
    // Works in either direction: start 80, target 70 and value 75 gives 50.
    if (target == start) return value == target ? 100 : 0;
    return clampPercent(100 * (value - start) / (target - start));
  }
  if (kind == "doneOrNot") return value >= 1 ? 100 : 0;
  // "howOften", "howMuch", "howItFeels", and any kind this version does not know.
  return clampPercent(towardTarget(value, target));
}

}  // namespace tovrika::scoring
