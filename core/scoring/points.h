#pragma once

#include <cstddef>
#include <vector>

#include "plan/records.h"

namespace tovrika::scoring {

// The point records newest first, cut to n.
std::vector<plan::PointsEntry> latestPoints(const plan::Plan& plan, std::size_t n);

}  // namespace tovrika::scoring
