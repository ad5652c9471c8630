/*
 * Builds score views from kHistoryWeeks completed weeks plus the current week so far.
 * goalWeekScores scores each week range of a goal. scorecardWeekScores combines its goals' weekly
 * scores with scorecardWeights, and overallWeekScores gives the four scorecards equal weight.
 * scoreViewOf turns any series into a headline score, previous score, change and trend. Without a
 * cache, FreshGoalScores scores each goal once per call, so a goal counted on several scorecards
 * is not scored again.
 */
#include "scoring/score_view.h"

#include <map>

#include "scoring/week_scores.h"

namespace tovrika::scoring {
namespace {

// Series slot w covers the week starting at this Monday plus 7 times w. Slot kHistoryWeeks would
// be this week, kept apart as soFar.
Day firstHistoryMonday(const std::string& today) {
  return mondayOf(dayNumber(today)) - 7 * kHistoryWeeks;
}

}  // namespace

// Rounds both scores before subtracting: 72.4 against 67.6 is 72 minus 68, a change of 4.
int scoreChange(double a, double b) {
  return static_cast<int>(roundHalfUp(a) - roundHalfUp(b));
}

ScoreView scoreViewOf(const std::array<Score, kHistoryWeeks>& series, Score soFar) {
  ScoreView view;
  view.series = series;
  view.soFar = soFar;
  const Score& last = series[kHistoryWeeks - 1];
  if (last) {
    view.score = last;
    view.previous = series[kHistoryWeeks - 2];
    if (view.previous) {
      view.delta = scoreChange(*view.score, *view.previous);
      // A change of 5 or more either way makes a trend; 4 stays level.
      view.trend = *view.delta >= 5 ? "up" : *view.delta <= -5 ? "down" : "level";
    }
  } else {
    // With no completed last week, the view shows this week so far and marks it provisional only
    // if that exists.
    view.score = soFar;
    view.provisional = soFar.has_value();
  }
  return view;
}

WeekScores goalWeekScores(const ScoringIndex& index, const plan::Goal& goal,
                          const std::string& today) {
  WeekScores out;
  const Day first = firstHistoryMonday(today);
  for (int w = 0; w < kHistoryWeeks; ++w) {
    const Day monday = first + 7 * w;
    out.series[w] = goalScoreOver(index, goal, monday, monday + 6);
  }
  const Day thisMonday = first + 7 * kHistoryWeeks;
  out.soFar = goalScoreOver(index, goal, thisMonday, dayNumber(today));
  return out;
}

ScoreView goalViewFrom(const WeekScores& scores, const plan::Goal& goal, const std::string& today) {
  auto series = scores.series;
  // Weeks before the goal's first week belong to no goal: not scored, whatever was recorded.
  const Day startMonday = mondayOf(dayNumber(goal.startDate));
  const Day first = firstHistoryMonday(today);
  for (int w = 0; w < kHistoryWeeks; ++w) {
    // Weeks before the goal's start week are cleared even though goalWeekScores scored them.
    if (first + 7 * w < startMonday) series[w] = std::nullopt;
  }
  return scoreViewOf(series, scores.soFar);
}

ScoreView goalView(const ScoringIndex& index, const plan::Goal& goal, const std::string& today) {
  return goalViewFrom(goalWeekScores(index, goal, today), goal, today);
}

WeekScores scorecardWeekScores(
    const ScoringIndex& index, const std::string& scorecardId,
    const std::function<const WeekScores&(const plan::Goal&)>& goalScores) {
  std::vector<double> weights;
  std::vector<const WeekScores*> goals;
  for (const auto& entry : scorecardWeights(index, scorecardId)) {
    weights.push_back(entry.weight);
    goals.push_back(&goalScores(*entry.goal));
  }
  WeekScores out;
  std::vector<Score> scores(goals.size());
  // Runs one step past the history; that last step fills soFar from each goal's soFar.
  for (int w = 0; w <= kHistoryWeeks; ++w) {
    for (std::size_t g = 0; g < goals.size(); ++g) {
      scores[g] = w < kHistoryWeeks ? goals[g]->series[w] : goals[g]->soFar;
    }
    (w < kHistoryWeeks ? out.series[w] : out.soFar) = weightedScore(weights, scores);
  }
  return out;
}

WeekScores overallWeekScores(const std::array<WeekScores, 4>& scorecards) {
  WeekScores out;
  // Each of the four scorecards counts the same toward the overall score.
  const std::vector<double> equal(4, 1.0);
  std::vector<Score> scores(4);
  for (int w = 0; w <= kHistoryWeeks; ++w) {
    for (std::size_t s = 0; s < 4; ++s) {
      scores[s] = w < kHistoryWeeks ? scorecards[s].series[w] : scorecards[s].soFar;
    }
    (w < kHistoryWeeks ? out.series[w] : out.soFar) = weightedScore(equal, scores);
  }
  return out;
}

namespace {

// Without a cache: each goal's scores computed once per call.
struct FreshGoalScores {
  const ScoringIndex& index;
  const std::string& today;
  // Keyed by the goal's address, so the memo only matches goals taken from the same index.
  std::map<const plan::Goal*, WeekScores> done;
  const WeekScores& operator()(const plan::Goal& goal) {
    auto found = done.find(&goal);
    if (found == done.end()) found = done.emplace(&goal, goalWeekScores(index, goal, today)).first;
    return found->second;
  }
};

}  // namespace

ScoreView scorecardView(const ScoringIndex& index, const std::string& scorecardId,
                        const std::string& today) {
  FreshGoalScores fresh{index, today, {}};
  // std::ref keeps the std::function calling this one functor, so its memo is the one filled. In
  // overallView the same memo serves all four scorecards.
  auto scores = scorecardWeekScores(index, scorecardId, std::ref(fresh));
  return scoreViewOf(scores.series, scores.soFar);
}

ScoreView overallView(const ScoringIndex& index, const std::string& today) {
  FreshGoalScores fresh{index, today, {}};
  std::array<WeekScores, 4> scorecards;
  for (std::size_t s = 0; s < 4; ++s) {
    scorecards[s] = scorecardWeekScores(index, scorecardOrder()[s], std::ref(fresh));
  }
  auto scores = overallWeekScores(scorecards);
  return scoreViewOf(scores.series, scores.soFar);
}

MeasureView measureView(const ScoringIndex& index, const plan::Measure& measure,
                        const plan::Goal& goal, const std::string& today) {
  std::optional<Day> goalEnd;
  if (!goal.endDate.empty()) goalEnd = dayNumber(goal.endDate);
  const Day startMonday = mondayOf(dayNumber(goal.startDate));
  const Day first = firstHistoryMonday(today);
  const MeasureCheckIns* checkIns = index.checkInsOf(measure.id);
  MeasureView view;
  std::array<Score, kHistoryWeeks> series{};
  for (int w = 0; w < kHistoryWeeks; ++w) {
    const Day monday = first + 7 * w;
    // Weeks before the start week keep default results and no score.
    if (monday < startMonday) continue;
    view.results[w] = weekResultOver(measure, checkIns, monday, monday + 6, goalEnd);
    series[w] = view.results[w].score;
  }
  const Day thisMonday = first + 7 * kHistoryWeeks;
  view.soFarResult = weekResultOver(measure, checkIns, thisMonday, dayNumber(today), goalEnd);
  // Sets only the ScoreView part of the view, leaving results and soFarResult as filled above.
  static_cast<ScoreView&>(view) = scoreViewOf(series, view.soFarResult.score);
  view.lastActual = view.results[kHistoryWeeks - 1].actual;
  view.prevActual = view.results[kHistoryWeeks - 2].actual;
  // Compares raw actual numbers with no threshold, so any difference counts as up or down.
  if (view.lastActual && view.prevActual) {
    view.numberTrend = *view.lastActual > *view.prevActual   ? "up"
                       : *view.lastActual < *view.prevActual ? "down"
                                                             : "level";
  }
  return view;
}

}  // namespace tovrika::scoring
