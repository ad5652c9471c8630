#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

// The plans page: the four scorecards side by side, each with its gauge and its top goals.
namespace tovrika::views::plans {

// How many of a scorecard's ranked goals its tile lists.
inline constexpr std::size_t kTopGoals = 3;

// Whether any goal lives in the scorecard or counts in it, whatever its state.
bool hasAnyGoal(const plan::Plan& plan, const std::string& scorecardId);

// One scorecard's tile, for the desk and the phone alike.
nlohmann::json plansScorecardJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                                  const std::string& scorecardId);

// The whole page in one answer: {scorecards: [...]} in the fixed order.
nlohmann::json plansPageJson(scoring::ScoringCache& cache, const plan::Plan& plan);

}  // namespace tovrika::views::plans
