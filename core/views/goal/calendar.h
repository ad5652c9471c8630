#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The check-in calendar of one way to know: eight weeks of days, its facts and its key.
nlohmann::json calendarJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const plan::Goal& goal, const plan::Measure& measure);

}  // namespace tovrika::views::goal
