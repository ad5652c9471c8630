#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::goal {

// The Me Actions section: the rows in order, each with its line, and the ideas for a new one.
nlohmann::json meActionsJson(const plan::Plan& plan, const plan::Goal& goal,
                             const std::string& today);

// The small line under a Me Action's text: how often or when, and whether it is done now.
std::string actionLine(const plan::MeAction& action, const std::string& today);

// The goal's Me Actions, by their order and then as they were made.
std::vector<const plan::MeAction*> goalActions(const plan::Plan& plan, const std::string& goalId);

// At most six starter steps for a new Me Action: those of the goal's topics, leaving out the
// steps the goal already has and repeats.
std::vector<std::string> starterIdeas(const plan::Plan& plan, const plan::Goal& goal);

}  // namespace tovrika::views::goal
