#include "scoring/balance.h"

#include <algorithm>

#include "scoring/words.h"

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

std::optional<BalanceLine> balanceLine(const std::vector<ScoreView>& scorecards,
                                       const std::vector<std::string>& names) {
  const auto spread = balanceSpread(scorecards);
  if (!spread) return std::nullopt;
  if (*spread < kTiltAt) {
    return BalanceLine{"inBalance", "In balance: your scorecards are within " +
                                        countWords(*spread, "point") + " of each other."};
  }
  // The pair is taken from the view scores, so-far ones included; the spread only from
  // completed ones. Without a pair there is nothing to name.
  const auto pair = balancePair(scorecards);
  if (!pair || pair->highest >= names.size() || pair->lowest >= names.size()) return std::nullopt;
  return BalanceLine{"tilting", names[pair->highest] + " and " + names[pair->lowest] + " are " +
                                    countWords(pair->gap, "point") + " apart."};
}

}  // namespace tovrika::scoring
