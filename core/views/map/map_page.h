#pragma once

#include <nlohmann/json.hpp>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::map {

// Everything the map page draws, in one answer: the mission, the four layers with their
// goals, each goal's face and panel, and the help links between active goals.
nlohmann::json mapPageJson(scoring::ScoringCache& cache, const plan::Plan& plan);

}  // namespace tovrika::views::map
