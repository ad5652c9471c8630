#pragma once

#include <nlohmann/json.hpp>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::approvals {

// Ostrel's page in one answer: its head, the banner for approving everything at once, the
// waiting cards in the order of their kinds, what stands in when nothing waits, and the
// proposals decided earlier. The cache must be synced to the plan and today.
nlohmann::json approvalsPageJson(scoring::ScoringCache& cache, const plan::Plan& plan);

// Whether approving everything at once decides this proposal: it has a first option and that
// option does more than open a screen.
bool approvable(const plan::Proposal& proposal);

}  // namespace tovrika::views::approvals
