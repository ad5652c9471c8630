#include "scoring/balance.h"

#include <algorithm>

namespace tovrika::scoring {

std::optional<int> balanceSpread(const std::vector<ScoreView>& scorecards) {
  std::vector<double> rounded;
  for (const auto& view : scorecards) {
    if (view.score && !view.provisional) rounded.push_back(roundHalfUp(*view.score));
  }
  if (rounded.size() < 2) return std::nullopt;
  auto [low, high] = std::minmax_element(rounded.begin(), rounded.end());
  return static_cast<int>(*high - *low);
}

std::optional<BalancePair> balancePair(const std::vector<ScoreView>& scorecards) {
  std::optional<BalancePair> pair;
  for (std::size_t i = 0; i < scorecards.size(); ++i) {
    if (!scorecards[i].score) continue;
    if (!pair) {
      pair = BalancePair{i, i, 0};
      continue;
    }
    // Strictly greater or less: on a tie the scorecard met first keeps its place.
    if (*scorecards[i].score > *scorecards[pair->highest].score) pair->highest = i;
    if (*scorecards[i].score < *scorecards[pair->lowest].score) pair->lowest = i;
  }
  if (!pair || pair->highest == pair->lowest) return std::nullopt;
  pair->gap = scoreChange(*scorecards[pair->highest].score, *scorecards[pair->lowest].score);
  return pair;
}

}  // namespace tovrika::scoring
