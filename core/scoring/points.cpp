#include "scoring/points.h"

#include <algorithm>

namespace tovrika::scoring {

std::vector<plan::PointsEntry> latestPoints(const plan::Plan& plan, std::size_t n) {
  std::vector<plan::PointsEntry> out = plan.points;
  // Records earned in the same millisecond keep the newer (later stored) one first.
  std::reverse(out.begin(), out.end());
  std::stable_sort(
      out.begin(), out.end(),
      [](const plan::PointsEntry& a, const plan::PointsEntry& b) { return a.at > b.at; });
  if (out.size() > n) out.resize(n);
  return out;
}

}  // namespace tovrika::scoring
