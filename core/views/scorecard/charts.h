#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "plan/scorecards.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::scorecard {

// The last six weeks against the six before them, or the words for a scorecard with no score
// in its twelve weeks.
nlohmann::json periodsJson(const plan::EffectiveScorecard& scorecard,
                           const scoring::ScoreView& view);

// Check-ins of the last 28 days, counted by the area of the goal they belong to.
nlohmann::json effortJson(const scoring::ScoringCache& cache, const plan::Plan& plan,
                          const plan::EffectiveScorecard& scorecard);

}  // namespace tovrika::views::scorecard
