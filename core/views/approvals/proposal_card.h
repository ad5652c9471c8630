#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "plan/records.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::approvals {

// One proposal as a card, read against the plan as it stands today: its chip and when it was
// proposed, its title and reason, what it is about (a goal, the balance or this week's Me
// Dos), the options that still fit with the words of what each does, and its buttons. The
// cache must be synced to the plan and today.
nlohmann::json proposalCardJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                                const plan::Proposal& proposal);

// The card of the proposal with that id; null when the plan holds none.
nlohmann::json proposalCardById(scoring::ScoringCache& cache, const plan::Plan& plan,
                                const std::string& id);

}  // namespace tovrika::views::approvals
