/*
 * Holds the map's fixed four layers, each with its scorecard id and words. It also narrows a
 * goal's help links down to the ones that point at other active goals.
 */
#include "views/map/layers.h"

#include <algorithm>

namespace tovrika::views::map {

// Built once on first call and returned by reference, so every caller shares the same array.
const std::array<MapLayer, 4>& mapLayers() {
  static const std::array<MapLayer, 4> layers = {{{"money", "The result"},
                                                  {"people", "What others get from you"},
                                                  {"healthy", "How you run"},
                                                  {"better", "The foundation"}}};
  return layers;
}

std::vector<std::string> activeHelps(const plan::Goal& goal,
                                     const std::vector<plan::Goal>& active) {
  std::vector<std::string> out;
  // A goal with no help list yields an empty result.
  if (!goal.helps) return out;
  for (const auto& id : *goal.helps) {
    // Links to itself and repeated ids are skipped, so the first occurrence keeps its place.
    if (id == goal.id || std::find(out.begin(), out.end(), id) != out.end()) continue;
    const bool isActive = std::any_of(active.begin(), active.end(),
                                      [&id](const plan::Goal& other) { return other.id == id; });
    if (isActive) out.push_back(id);
  }
  return out;
}

}  // namespace tovrika::views::map
