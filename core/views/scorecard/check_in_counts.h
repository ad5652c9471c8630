#pragma once

#include <string>

#include "plan/records.h"
#include "scoring/day_number.h"
#include "scoring/scoring_index.h"

namespace tovrika::views::scorecard {

// How many check-ins are dated from `first` to `last` (both included) on the goal's measures.
int checkInsBetween(const scoring::ScoringIndex& index, const plan::Goal& goal, scoring::Day first,
                    scoring::Day last);

}  // namespace tovrika::views::scorecard
