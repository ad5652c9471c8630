#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::scoring {

// Active goals in the order Home lists them across scorecards: scorecard, rank, creation.
std::vector<const plan::Goal*> homeGoalOrder(const std::vector<plan::Goal>& goals);

// The ids of the active goals whose pace is "behind": what Me Do urgency weighs.
std::set<std::string> behindGoals(ScoringCache& cache);

// Every measure that asks for a check-in today, goal by goal in Home's order.
std::vector<std::string> dueMeasureIds(ScoringCache& cache);

// Everything Home draws, in one answer. `keepOpen` are Me Dos ticked during this visit,
// ranked as if still open so they keep their place.
nlohmann::json homeJson(ScoringCache& cache, const plan::Plan& plan,
                        const std::set<std::string>& keepOpen);

}  // namespace tovrika::scoring
