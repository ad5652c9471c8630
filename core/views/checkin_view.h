#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views {

// What the check-in dialog has chosen to list and for which day.
struct CheckInChoice {
  // One way to know for the one-measure dialog; none for everything due.
  std::optional<std::string> measureId;
  // The due list taken when the dialog opened; none asks for it to be taken now.
  std::optional<std::vector<std::string>> due;
  // Every active goal's ways to know, once the person asked with nothing due.
  bool anyway = false;
  // The day the dialog opened on, and the day the check-ins are for.
  std::string today;
  std::string date;
};

// The ways to know of active goals, in the plan's order: what the dialog can ever list.
std::vector<std::string> candidateMeasureIds(const plan::Plan& plan);

// Everything the check-in dialog draws, in one answer: the day's words, the groups of rows in
// their order, and for each row the lines, amounts and state its control shows.
nlohmann::json checkInView(scoring::ScoringCache& cache, const plan::Plan& plan,
                           const CheckInChoice& choice);

}  // namespace tovrika::views
