/*
 * Works out easier targets for slipping measures by scaling and rounding to a step that suits the
 * target's size. Counts and amounts drop to about three quarters, ratings drop by one step of 20,
 * and limits rise by one step.
 */
#include "guidance/lower_target.h"

#include <algorithm>

#include "scoring/levels.h"

namespace tovrika::guidance {
namespace {

// For example, roundTo(7.5, 1) is 8 and roundTo(45, 20) is 40, because roundHalfUp(2.25) is 2.
double roundTo(double value, double step) {
  return scoring::roundHalfUp(value / step) * step;
}

}  // namespace

double targetStep(double value, bool halfSteps) {
  // Half steps apply only to amounts under 3, so 1.5 with halfSteps gives a step of 0.5.
  if (halfSteps && value < 3) return 0.5;
  if (value < 10) return 1;
  if (value < 100) return 5;
  if (value < 1000) return 25;
  if (value < 10000) return 250;
  return 500;
}

std::optional<double> lowerTarget(const plan::DraftMeasure& measure) {
  const double target = measure.target;
  if (measure.kind == "howOften" || measure.kind == "howMuch") {
    // Target 10 gives 7.5, which rounds up to 8. Target 1 gives 0.75, which rounds to 1; that is
    // not lower, so it drops to 0, which is below 1, so the result is none.
    const double t = 0.75 * target;
    const double step = targetStep(t, measure.kind == "howMuch");
    double lower = roundTo(t, step);
    if (!(lower < target)) lower = target - step;
    if (lower >= 1 && lower < target) return lower;
    return std::nullopt;
  }
  if (measure.kind == "howItFeels") {
    // Target 60 gives 45, which rounds to 40. Target 20 gives 15, which rounds to 20 and then
    // drops to 0, below 20, so the result is none.
    double lower = roundTo(0.75 * target, 20);
    if (!(lower < target)) lower = target - 20;
    if (lower >= 20 && lower < target) return lower;
    return std::nullopt;
  }
  // The step is taken from at least 1, so a limit of 50 becomes 55 and a limit of 0 becomes 1.
  if (measure.kind == "stayUnder") return target + targetStep(std::max(1.0, target), false);
  return std::nullopt;
}

}  // namespace tovrika::guidance
