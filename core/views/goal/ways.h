#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The ways-to-know section: each measure with last week, this week and its badge.
nlohmann::json waysJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                        const plan::Goal& goal);

}  // namespace tovrika::views::goal
