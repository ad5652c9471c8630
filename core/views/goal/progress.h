#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The progress section: one chart or done box per way to know, do before get.
nlohmann::json progressJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const plan::Goal& goal);

// Where a number that moves should stand in each of the given weeks to reach its target on
// the goal's end date: a straight line from its start over the goal's days, none before the
// goal's first week.
std::vector<std::optional<double>> paceLine(const plan::Goal& goal, const plan::Measure& measure,
                                            const std::vector<std::string>& weeks);

}  // namespace tovrika::views::goal
