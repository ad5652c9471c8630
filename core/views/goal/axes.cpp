#include "views/goal/axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tovrika::views::goal {
namespace axes_detail {

std::vector<double> makeSteps(bool wholeOnly) {
  static constexpr double kMantissas[] = {1, 1.5, 2, 2.5, 3, 4, 5, 6, 8};
  std::vector<double> steps;
  for (int t = -2; t <= 8; ++t) {
    for (double s : kMantissas) {
      const double step = roundSignificant(s * std::pow(10.0, t));
      if (wholeOnly && (step < 1 || std::floor(step) != step)) continue;
      steps.push_back(step);
    }
  }
  return steps;
}

bool allWhole(const std::vector<double>& values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::floor(v) == v; });
}

// The largest multiple of `step` at or below `value`. Division of decimals is not exact
// (0.3 / 0.1 is a hair under 3), so a multiple that lands on the value itself is kept.
double multipleAtOrBelow(double value, double step) {
  double k = std::floor(value / step);
  if (roundSignificant((k + 1) * step) <= value) k += 1;
  return roundSignificant(k * step);
}

}  // namespace axes_detail

double roundSignificant(double value) {
  if (!std::isfinite(value) || value == 0) return value;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return std::strtod(buffer, nullptr);
}

const std::vector<double>& niceSteps(bool wholeOnly) {
  static const std::vector<double> all = axes_detail::makeSteps(false);
  static const std::vector<double> whole = axes_detail::makeSteps(true);
  return wholeOnly ? whole : all;
}

Axis countsAxis(const std::vector<double>& values, bool whole) {
  double highest = 0;
  for (double v : values) highest = std::max(highest, v);
  const double room = highest > 0 ? 1.1 * highest : 1;
  for (double step : niceSteps(whole)) {
    if (4 * step >= room) return {0, roundSignificant(4 * step)};
  }
  return {0, room};
}

Axis movingAxis(const std::vector<double>& values) {
  if (values.empty()) return {0, 1};
  const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
  const double lo = *lowest, hi = *highest;
  const double r = hi != lo ? 0.08 * (hi - lo) : hi != 0 ? 0.08 * std::fabs(hi) : 0.08;
  const double reach = hi + r;
  // Decimal steps meet decimal reaches exactly on paper; a hair of binary error must not
  // push the axis one step further.
  const double slack = 1e-9 * std::max(1.0, std::fabs(reach));
  for (double step : niceSteps(axes_detail::allWhole(values))) {
    double bottom = axes_detail::multipleAtOrBelow(lo - r / 2, step);
    if (lo >= 0 && bottom < 0) bottom = 0;
    const double top = roundSignificant(bottom + 4 * step);
    if (top >= reach - slack) return {roundSignificant(bottom), top};
  }
  return {lo, hi};
}

}  // namespace tovrika::views::goal
