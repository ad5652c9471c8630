#pragma once

#include <vector>

#include "scoring/score_view.h"

namespace tovrika::scoring {

// The floor shared by charts drawn together: low enough for every score, in steps of 20, and
// never above 60 so that the level bands from "slipping" upwards stay in view; 0 with no score.
int chartLowerBound(const std::vector<std::vector<Score>>& series);

}  // namespace tovrika::scoring
