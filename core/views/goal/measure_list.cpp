/*
 * Orders a goal's measures for the page's sections, with "do" measures ahead of all others.
 */
#include "views/goal/measure_list.h"

namespace tovrika::views::goal {

std::vector<const plan::Measure*> doThenGet(const std::vector<plan::Measure>& measures) {
  std::vector<const plan::Measure*> out;
  for (const auto& measure : measures) {
    if (measure.role == "do") out.push_back(&measure);
  }
  // Any role other than "do" falls in this second group, not only "get".
  for (const auto& measure : measures) {
    if (measure.role != "do") out.push_back(&measure);
  }
  return out;
}

}  // namespace tovrika::views::goal
