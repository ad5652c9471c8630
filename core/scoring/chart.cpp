/*
 * Finds the lowest finite score over all series and rounds it down to a multiple of 20, held
 * within 0 to 60: 47 gives 40, 83 gives 60.
 */
#include "scoring/chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tovrika::scoring {

int chartLowerBound(const std::vector<std::vector<Score>>& series) {
  double lowest = std::numeric_limits<double>::infinity();
  for (const auto& scores : series) {
    for (const auto& score : scores) {
      if (score && std::isfinite(*score)) lowest = std::min(lowest, *score);
    }
  }
  if (std::isinf(lowest)) return 0;
  return static_cast<int>(std::clamp(std::floor(lowest / 20) * 20, 0.0, 60.0));
}

}  // namespace tovrika::scoring
