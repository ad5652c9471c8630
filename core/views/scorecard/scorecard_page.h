#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::scorecard {

// Everything one scorecard's page draws, in one answer: its head, hero, key numbers, ranked
// goals, the goals that also count here, both charts, Later and Done. Null when the id is
// not one of the four scorecards.
nlohmann::json scorecardPageJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                                 const std::string& scorecardId);

}  // namespace tovrika::views::scorecard
