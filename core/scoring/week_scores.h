#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "plan/records.h"
#include "scoring/day_number.h"
#include "scoring/levels.h"
#include "scoring/scoring_index.h"

namespace tovrika::scoring {

// The scorecards in the fixed order every list of them follows.
const std::array<const char*, 4>& scorecardOrder();

// Active goals of the scorecard by rank, ties by creation; and the active goals of other
// scorecards that also count here.
std::vector<plan::Goal> rankedGoals(const std::vector<plan::Goal>& goals,
                                    const std::string& scorecardId);
std::vector<plan::Goal> alsoCountingGoals(const std::vector<plan::Goal>& goals,
                                          const std::string& scorecardId);

Score goalWeekScore(const ScoringIndex& index, const plan::Goal& goal, const std::string& week,
                    const std::optional<std::string>& through = std::nullopt);
Score scorecardWeekScore(const ScoringIndex& index, const std::string& scorecardId,
                         const std::string& week,
                         const std::optional<std::string>& through = std::nullopt);
Score overallWeekScore(const ScoringIndex& index, const std::string& week,
                       const std::optional<std::string>& through = std::nullopt);

// The same over day numbers: the window is monday..last.
Score goalScoreOver(const ScoringIndex& index, const plan::Goal& goal, Day monday, Day last);

// A scorecard's goals with the weight each carries, from today's ranks and active goals.
struct WeightedGoal {
  const plan::Goal* goal;
  double weight;
};
std::vector<WeightedGoal> scorecardWeights(const ScoringIndex& index,
                                           const std::string& scorecardId);

// The weighted average of the scores that exist; none when none does.
Score weightedScore(const std::vector<double>& weights, const std::vector<Score>& scores);

}  // namespace tovrika::scoring
