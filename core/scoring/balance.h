#pragma once

#include <optional>
#include <string>
#include <vector>

#include "scoring/score_view.h"

namespace tovrika::scoring {

// The one line between "in balance" and "tilting".
inline constexpr int kTiltAt = 25;

// Highest minus lowest of the completed scores, rounded; none with fewer than two.
std::optional<int> balanceSpread(const std::vector<ScoreView>& scorecards);

// The pair a screen names: highest and lowest view scores (so-far ones included), the
// earlier scorecard winning a tie, and the gap between their rounded scores.
struct BalancePair {
  std::size_t highest = 0, lowest = 0;  // positions in the list given
  int gap = 0;
};
std::optional<BalancePair> balancePair(const std::vector<ScoreView>& scorecards);

// The sentence under the balance bars: "tilting" names the pair and their gap, "inBalance"
// gives the spread; none before two scorecards have a completed score. `names` are the four
// scorecards' shown names in the order the views are given.
struct BalanceLine {
  std::string kind;  // "tilting" or "inBalance"
  std::string text;
};
std::optional<BalanceLine> balanceLine(const std::vector<ScoreView>& scorecards,
                                       const std::vector<std::string>& names);

}  // namespace tovrika::scoring
