#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The goal's journal: its entries newest first, each with its words.
nlohmann::json journalJson(const plan::Plan& plan, const plan::Goal& goal,
                           const std::string& today);

}  // namespace tovrika::views::goal
