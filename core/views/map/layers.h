#pragma once

#include <array>
#include <string>
#include <vector>

#include "plan/records.h"

namespace tovrika::views::map {

// The map's rows from the top: the result first, the foundation last, each with its words.
struct MapLayer {
  const char* scorecardId;
  const char* words;
};
const std::array<MapLayer, 4>& mapLayers();

// The goal's help links that lead to another active goal, in its own order, each once.
std::vector<std::string> activeHelps(const plan::Goal& goal, const std::vector<plan::Goal>& active);

}  // namespace tovrika::views::map
