#pragma once

#include <string>
#include <vector>

#include "plan/records.h"

// What the goal page's measure sections share: the order they list the ways to know in.
namespace tovrika::views::goal {

// "do" measures first, then "get" ones, each group in plan order: effort reads before result.
std::vector<const plan::Measure*> doThenGet(const std::vector<plan::Measure>& measures);

}  // namespace tovrika::views::goal
