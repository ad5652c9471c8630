#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::scorecard {

// The change between two counts: its arrow and the signed number ("+2", "0", "-1").
nlohmann::json countChangeJson(int now, int before);

// The four key numbers: last week's score, check-ins, goals on pace and the longest streak,
// each beside the week before.
nlohmann::json keyNumbersJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                              const std::string& scorecardId, const std::vector<plan::Goal>& ranked,
                              const scoring::ScoreView& view);

}  // namespace tovrika::views::scorecard
