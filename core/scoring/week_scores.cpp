/*
 * Combines measure results into goal, scorecard and overall scores for one window. A goal's score
 * is the plain mean of its measures that have a score. A scorecard's score is a weighted mean: its
 * active home goals, ranked by rank then createdAt, weigh n down to 1, and goals that also count
 * in it weigh 1. The overall score is the unweighted mean of the four scorecards. A missing score
 * drops out of every mean rather than counting as zero.
 */
#include "scoring/week_scores.h"

#include <algorithm>

#include "plan/scorecards.h"
#include "scoring/week_result.h"

namespace tovrika::scoring {

// The ids in the fixed order of the built-in table, which stays the one place they live.
const std::array<const char*, 4>& scorecardOrder() {
  // The lambda runs once and takes the first four built-in entries.
  static const std::array<const char*, 4> order = [] {
    const auto& builtIn = plan::builtInScorecards();
    return std::array<const char*, 4>{builtIn[0].id.c_str(), builtIn[1].id.c_str(),
                                      builtIn[2].id.c_str(), builtIn[3].id.c_str()};
  }();
  return order;
}

std::vector<plan::Goal> rankedGoals(const std::vector<plan::Goal>& goals,
                                    const std::string& scorecardId) {
  std::vector<plan::Goal> out;
  for (const auto& goal : goals) {
    // Only active goals whose home is this scorecard are kept.
    if (goal.state == "active" && goal.scorecardId == scorecardId) out.push_back(goal);
  }
  std::stable_sort(out.begin(), out.end(), [](const plan::Goal& a, const plan::Goal& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    // Equal rank falls back to createdAt, then to input order.
    return a.createdAt < b.createdAt;
  });
  return out;
}

std::vector<plan::Goal> alsoCountingGoals(const std::vector<plan::Goal>& goals,
                                          const std::string& scorecardId) {
  std::vector<plan::Goal> out;
  for (const auto& goal : goals) {
    // A goal whose home is this scorecard is skipped, so it never appears twice here.
    if (goal.state != "active" || goal.scorecardId == scorecardId) continue;
    if (std::find(goal.alsoIn.begin(), goal.alsoIn.end(), scorecardId) != goal.alsoIn.end()) {
      out.push_back(goal);
    }
  }
  return out;
}

Score goalScoreOver(const ScoringIndex& index, const plan::Goal& goal, Day monday, Day last) {
  std::optional<Day> goalEnd;
  // An empty endDate means no end, so undone one-time measures stay unscored.
  if (!goal.endDate.empty()) goalEnd = dayNumber(goal.endDate);
  double sum = 0;
  int count = 0;
  for (const auto& measure : index.measuresOf(goal.id)) {
    auto result = weekResultOver(measure, index.checkInsOf(measure.id), monday, last, goalEnd);
    if (result.score) {
      sum += *result.score;
      ++count;
    }
  }
  // A goal with no scored measure has no score, not zero.
  if (count == 0) return std::nullopt;
  return sum / count;
}

namespace {

Day lastOf(Day monday, const std::optional<std::string>& through) {
  Day last = monday + 6;
  if (through) last = std::min(last, dayNumber(*through));
  return last;
}

}  // namespace

Score goalWeekScore(const ScoringIndex& index, const plan::Goal& goal, const std::string& week,
                    const std::optional<std::string>& through) {
  const Day monday = dayNumber(week);
  return goalScoreOver(index, goal, monday, lastOf(monday, through));
}

std::vector<WeightedGoal> scorecardWeights(const ScoringIndex& index,
                                           const std::string& scorecardId) {
  std::vector<const plan::Goal*> ranked;
  for (const auto& goal : index.goals) {
    if (goal.state == "active" && goal.scorecardId == scorecardId) ranked.push_back(&goal);
  }
  std::stable_sort(ranked.begin(), ranked.end(), [](const plan::Goal* a, const plan::Goal* b) {
    if (a->rank != b->rank) return a->rank < b->rank;
    return a->createdAt < b->createdAt;
  });
  std::vector<WeightedGoal> out;
  // Example: three ranked goals weigh 3, 2 and 1, and each also-counting goal weighs 1.
  const auto n = static_cast<double>(ranked.size());
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    out.push_back({ranked[i], n - static_cast<double>(i)});
  }
  for (const auto& goal : index.goals) {
    if (goal.state != "active" || goal.scorecardId == scorecardId) continue;
    if (std::find(goal.alsoIn.begin(), goal.alsoIn.end(), scorecardId) != goal.alsoIn.end()) {
      out.push_back({&goal, 1});
    }
  }
  return out;
}

Score weightedScore(const std::vector<double>& weights, const std::vector<Score>& scores) {
  double sum = 0, weight = 0;
  // Pairs run only to the shorter list.
  for (std::size_t i = 0; i < scores.size() && i < weights.size(); ++i) {
    if (!scores[i]) continue;
    sum += weights[i] * *scores[i];
    weight += weights[i];
  }
  // When every score is missing, the result is none.
  if (weight == 0) return std::nullopt;
  return sum / weight;
}

Score scorecardWeekScore(const ScoringIndex& index, const std::string& scorecardId,
                         const std::string& week, const std::optional<std::string>& through) {
  const Day monday = dayNumber(week);
  const Day last = lastOf(monday, through);
  std::vector<double> weights;
  std::vector<Score> scores;
  for (const auto& entry : scorecardWeights(index, scorecardId)) {
    weights.push_back(entry.weight);
    // Goal scores are recomputed here on each call; nothing is cached at this level.
    scores.push_back(goalScoreOver(index, *entry.goal, monday, last));
  }
  return weightedScore(weights, scores);
}

Score overallWeekScore(const ScoringIndex& index, const std::string& week,
                       const std::optional<std::string>& through) {
  std::vector<Score> scores;
  for (const char* id : scorecardOrder()) {
    scores.push_back(scorecardWeekScore(index, id, week, through));
  }
  // Each scorecard weighs 1, so missing ones simply drop out of the mean.
  return weightedScore(std::vector<double>(scores.size(), 1.0), scores);
}

}  // namespace tovrika::scoring
