#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The waiting course correction for the goal, if any.
const plan::Proposal* waitingCourseCorrection(const plan::Plan& plan, const std::string& goalId);

// "Adjust the route": the waiting proposal's options, or three changes to make by hand.
// `lowerTarget` is the measure "Lower my target" edits, when the goal has one.
nlohmann::json adjustPanelJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                               const plan::Goal& goal, const plan::Measure* lowerTarget);

// "Time to evaluate": the whole run in a sentence, a line per measure and three ways on.
nlohmann::json evaluatePanelJson(scoring::ScoringCache& cache, const plan::Goal& goal);

}  // namespace tovrika::views::goal
