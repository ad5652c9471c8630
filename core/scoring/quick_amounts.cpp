#include "scoring/quick_amounts.h"

#include <algorithm>
#include <cmath>

#include "support/text.h"

namespace tovrika::scoring {
namespace {

double chipStep(double x) {
  const double size = std::fabs(x);
  if (size < 1) return 0.25;
  if (size < 10) return 0.5;
  if (size < 100) return 5;
  if (size < 1000) return 25;
  return 250;
}

// A few hours a day are counted hour by hour; a quarter of them is not an amount anyone logs.
bool isHoursADay(const plan::DraftMeasure& measure) {
  if (measure.period != "day") return false;
  const std::string unit = text::lower(text::trim(measure.unit));
  return unit == "hour" || unit == "hours";
}

}  // namespace

double chipRound(double x) {
  if (!std::isfinite(x)) return x;
  const double step = chipStep(x);
  // The nudge keeps a product that is a half in decimals (0.1 × 25 and the like) from
  // landing a hair below it in binary and rounding down.
  return std::floor(x / step + 0.5 + 1e-9) * step;
}

std::vector<double> quickAmounts(const plan::DraftMeasure& measure) {
  const double target = measure.target;
  std::vector<double> out;
  if (!std::isfinite(target)) return out;
  if (isHoursADay(measure) && target >= 4) return {target - 1, target, target + 1};
  for (double amount : {chipRound(target * 0.25), chipRound(target * 0.5), target}) {
    if (amount > 0 && std::find(out.begin(), out.end(), amount) == out.end()) {
      out.push_back(amount);
    }
  }
  return out;
}

}  // namespace tovrika::scoring
