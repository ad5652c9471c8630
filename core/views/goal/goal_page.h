#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// Everything a goal's own page draws, in one answer: where it lives, the pace headline, the
// panels that apply, and every section. Null when no goal has the id.
nlohmann::json goalPageJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const std::string& goalId);

}  // namespace tovrika::views::goal
