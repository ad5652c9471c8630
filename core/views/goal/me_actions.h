#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The Me Actions section: the rows in order, each with its line, and the ideas for a new one.
nlohmann::json meActionsJson(const plan::Plan& plan, const plan::Goal& goal,
                             const std::string& today);

}  // namespace tovrika::views::goal
