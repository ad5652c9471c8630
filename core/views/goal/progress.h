#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The progress section: one chart or done box per way to know, do before get.
nlohmann::json progressJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const plan::Goal& goal);

}  // namespace tovrika::views::goal
