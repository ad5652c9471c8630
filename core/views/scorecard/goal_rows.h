#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::scorecard {

// The target words of the goal's first measure, with its end date; none without a measure.
std::optional<std::string> firstTargetWords(const scoring::ScoringIndex& index,
                                            const plan::Goal& goal);

// The line under a ranked goal: how to get a score, this week so far, or its pace.
std::string rankedLine(scoring::ScoringCache& cache, const plan::Goal& goal);

// The ranked goals in rank order, each with everything its row draws.
nlohmann::json rankedRowsJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                              const std::vector<plan::Goal>& ranked);

// Goals of other scorecards that count here too.
nlohmann::json alsoRowsJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                            const std::vector<plan::Goal>& also);

// The scorecard's goals in Later and Done, with the six-active rule for "Make active".
nlohmann::json laterJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                         const std::string& scorecardId, int activeCount);
nlohmann::json doneJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                        const std::string& scorecardId);

}  // namespace tovrika::views::scorecard
