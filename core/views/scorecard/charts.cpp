/*
 * Builds two charts of a scorecard as JSON. periodsJson splits the score view's weekly series into
 * two halves and pairs them week by week. It adds a note comparing the latest completed score with
 * the score six weeks earlier. effortJson counts each area's check-ins over the last kEffortDays
 * days for goals whose home is this scorecard. It then scales each count against the largest count
 * to get the bar's share.
 */
#include "views/scorecard/charts.h"

#include <algorithm>
#include <vector>

#include "scoring/chart.h"
#include "scoring/words.h"
#include "views/scorecard/check_in_counts.h"

namespace tovrika::views::scorecard {
namespace {

using Json = nlohmann::json;

// The series is split at this index: entries before it form the earlier period, and entries from
// it onward form the later one.
constexpr int kHalf = scoring::kHistoryWeeks / 2;
constexpr int kEffortDays = 28;
// A count above nothing still shows as a sliver of bar.
constexpr double kLeastShare = 0.02;

Json scoresJson(const std::vector<scoring::Score>& scores) {
  Json out = Json::array();
  for (const auto& score : scores) out.push_back(score ? Json(*score) : Json(nullptr));
  return out;
}

}  // namespace

Json periodsJson(const plan::EffectiveScorecard& scorecard, const scoring::ScoreView& view) {
  const auto& series = view.series;
  const bool anyScore = std::any_of(series.begin(), series.end(),
                                    [](const scoring::Score& s) { return s.has_value(); });
  // A single non-null score anywhere in the series, even in the earlier half, is enough to draw
  // the chart.
  if (!anyScore) {
    return {{"empty", "The two lines appear after the first full week with a check-in."}};
  }
  const std::vector<scoring::Score> before(series.begin(), series.begin() + kHalf);
  const std::vector<scoring::Score> last(series.begin() + kHalf, series.end());
  Json labels = Json::array();
  // Both lines share these labels, so week w of "last" is plotted against week w of "before".
  for (int w = 1; w <= kHalf; ++w) labels.push_back("Week " + std::to_string(w));

  Json note = nullptr;
  if (view.score && !view.provisional) {
    std::string text = "Week 6 is last week: " + scoring::scoreText(view.score) + " now";
    // before.back() is the final week of the earlier half, six weeks before the latest week; this
    // clause is left out when that week has no score.
    if (before.back()) text += ", " + scoring::scoreText(before.back()) + " six weeks earlier";
    note = text + ".";
  }
  return {{"empty", nullptr},
          {"labels", std::move(labels)},
          {"last", scoresJson(last)},
          {"before", scoresJson(before)},
          {"min", scoring::chartLowerBound({last, before})},
          {"label", scorecard.name + ": the last 6 weeks against the 6 weeks before"},
          {"note", std::move(note)}};
}

Json effortJson(const scoring::ScoringCache& cache, const plan::Plan& plan,
                const plan::EffectiveScorecard& scorecard) {
  const scoring::ScoringIndex& index = cache.index();
  const scoring::Day today = scoring::dayNumber(cache.today());
  std::vector<int> counts(scorecard.areas.size(), 0);
  std::vector<int> activeGoals(scorecard.areas.size(), 0);
  for (const auto& goal : plan.goals) {
    if (goal.scorecardId != scorecard.id) continue;
    for (std::size_t a = 0; a < scorecard.areas.size(); ++a) {
      if (goal.area != scorecard.areas[a]) continue;
      // The window covers kEffortDays days and ends today, both ends included: if today is day
      // 100, it runs from day 73 to day 100.
      counts[a] += checkInsBetween(index, goal, today - (kEffortDays - 1), today);
      // Check-ins count whatever the goal's state, but only goals whose state is "active" add to
      // the goal label.
      if (goal.state == "active") ++activeGoals[a];
    }
  }
  // largest is 0 when there are no areas or no check-ins; it is divided by only when that area's
  // count is positive, so it is never zero there.
  const int largest = counts.empty() ? 0 : *std::max_element(counts.begin(), counts.end());
  int total = 0;
  Json rows = Json::array();
  for (std::size_t a = 0; a < scorecard.areas.size(); ++a) {
    total += counts[a];
    const double share =
        counts[a] > 0 ? std::max(kLeastShare, static_cast<double>(counts[a]) / largest) : 0.0;
    rows.push_back({{"area", scorecard.areas[a]},
                    {"goals", activeGoals[a] == 0 ? std::string("No active goal")
                                                  : scoring::countWords(activeGoals[a], "goal")},
                    {"count", counts[a]},
                    {"share", share}});
  }
  return {
      {"total", scoring::countWords(total, "check-in")},
      {"rows", std::move(rows)},
      {"note", "Check-ins in the last 4 weeks, counted by the area of the goal they belong to."}};
}

}  // namespace tovrika::views::scorecard
