#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "plan/records.h"
#include "scoring/levels.h"
#include "scoring/scoring_index.h"
#include "scoring/week_result.h"

namespace tovrika::scoring {

inline constexpr int kHistoryWeeks = 12;

// The one shape in which goal, scorecard and overall scores reach the screens.
struct ScoreView {
  Score score;
  bool provisional = false;
  Score previous;
  std::optional<int> delta;
  std::optional<std::string> trend;           // "up", "down" or "level"
  std::array<Score, kHistoryWeeks> series{};  // oldest first; the last is last week
  Score soFar;
  bool operator==(const ScoreView&) const = default;
};

struct MeasureView : ScoreView {
  std::array<WeekResult, kHistoryWeeks> results{};
  WeekResult soFarResult;
  std::optional<double> lastActual, prevActual;
  std::optional<std::string> numberTrend;
  bool operator==(const MeasureView&) const = default;
};

// `a` rounded minus `b` rounded: every change between two shown scores.
int scoreChange(double a, double b);

// A view from its twelve weeks and the current week so far.
ScoreView scoreViewOf(const std::array<Score, kHistoryWeeks>& series, Score soFar);

// A goal's, scorecard's and the plan's scores for the twelve weeks before today's week and
// for this week so far, with no cut at the goal's start (scorecards and the overall view
// use them so).
struct WeekScores {
  std::array<Score, kHistoryWeeks> series{};
  Score soFar;
};
WeekScores goalWeekScores(const ScoringIndex& index, const plan::Goal& goal,
                          const std::string& today);

ScoreView goalView(const ScoringIndex& index, const plan::Goal& goal, const std::string& today);
ScoreView scorecardView(const ScoringIndex& index, const std::string& scorecardId,
                        const std::string& today);
ScoreView overallView(const ScoringIndex& index, const std::string& today);
MeasureView measureView(const ScoringIndex& index, const plan::Measure& measure,
                        const plan::Goal& goal, const std::string& today);

// The building blocks of the views above, so a cache can share goal scores between them.
ScoreView goalViewFrom(const WeekScores& scores, const plan::Goal& goal, const std::string& today);
WeekScores scorecardWeekScores(
    const ScoringIndex& index, const std::string& scorecardId,
    const std::function<const WeekScores&(const plan::Goal&)>& goalScores);
WeekScores overallWeekScores(const std::array<WeekScores, 4>& scorecards);

}  // namespace tovrika::scoring
