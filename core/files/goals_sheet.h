#pragma once

#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::files {

// The goals spreadsheet: the header, then one row per goal by scorecard in the fixed order,
// then by state ("active", "done", "later"), then by rank. Last week's score is read from
// the cache, which must be synced to this plan.
std::string goalsSheet(const plan::Plan& plan, scoring::ScoringCache& scores);

}  // namespace tovrika::files
