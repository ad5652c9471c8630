#include "views/scorecard/check_in_counts.h"

#include <algorithm>

namespace tovrika::views::scorecard {

int checkInsBetween(const scoring::ScoringIndex& index, const plan::Goal& goal, scoring::Day first,
                    scoring::Day last) {
  int count = 0;
  for (const auto& measure : index.measuresOf(goal.id)) {
    const scoring::MeasureCheckIns* checkIns = index.checkInsOf(measure.id);
    if (!checkIns) continue;
    // The days are in date order, so the window is one stretch of them.
    const auto from = std::lower_bound(checkIns->days.begin(), checkIns->days.end(), first);
    const auto to = std::upper_bound(from, checkIns->days.end(), last);
    count += static_cast<int>(to - from);
  }
  return count;
}

}  // namespace tovrika::views::scorecard
