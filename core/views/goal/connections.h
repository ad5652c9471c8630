#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// How the goal connects: the goals it helps, those that help it, a group-plan link.
nlohmann::json connectionsJson(const plan::Plan& plan, const plan::Goal& goal);

}  // namespace tovrika::views::goal
