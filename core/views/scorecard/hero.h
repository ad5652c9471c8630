#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/levels.h"
#include "scoring/scoring_cache.h"

namespace tovrika::views::scorecard {

// A ranked goal's completed score: what the lead and the picks read. Goals whose week is
// still under way, or who have no score, are left out before this.
struct ScoredGoal {
  std::string id, name;
  double score = 0;
};

struct Pick {
  std::string label;  // "Going best" or "Needs the most attention"
  std::string goalId;
};

struct Picks {
  std::optional<std::string> lead;
  std::vector<Pick> picks;
};

// The lead and the picks from the scored goals, given in rank order so that a tie goes to
// the better rank.
Picks picksFor(const std::vector<ScoredGoal>& scored);

// The hero: the sentence under the gauge, the picks with their goals, and whether the
// scorecard asks to adjust the route.
nlohmann::json heroJson(scoring::ScoringCache& cache, const std::vector<plan::Goal>& ranked,
                        const scoring::ScoreView& view);

}  // namespace tovrika::views::scorecard
