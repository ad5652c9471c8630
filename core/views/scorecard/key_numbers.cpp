/*
 * Builds the four key-number tiles of a scorecard page, each showing a current value, the value
 * before it and a change. Check-ins are counted over the two calendar weeks before the current
 * one, for every goal whose home is this scorecard. The pace and streak tiles use only the ranked
 * goals. For those started by a week ago, they recompute the pace and streak as of that day. These
 * two tiles compare with the week before only when at least one ranked goal had started by then.
 */
#include "views/scorecard/key_numbers.h"

#include <algorithm>

#include "plan/dates.h"
#include "scoring/due.h"
#include "scoring/pace.h"
#include "scoring/scoring_json.h"
#include "scoring/words.h"
#include "views/scorecard/check_in_counts.h"

namespace tovrika::views::scorecard {
namespace {

using Json = nlohmann::json;

constexpr const char* kNoWeekBefore = "No week before yet";

// "onPace", "ahead" and "done" all count as on pace; any other status does not.
bool onPace(const std::string& status) {
  return status == "onPace" || status == "ahead" || status == "done";
}

std::string weeksWords(int n) {
  return scoring::countWords(n, "week");
}

Json tile(const char* label, std::string value, std::string before, Json change) {
  return {{"label", label},
          {"value", std::move(value)},
          {"before", std::move(before)},
          {"change", std::move(change)}};
}

Json scoreTile(const scoring::ScoreView& view) {
  Json change = {{"kind", "score"},
                 {"trend", view.trend ? Json(*view.trend) : Json(nullptr)},
                 {"delta", view.delta ? Json(*view.delta) : Json(nullptr)}};
  // The label follows provisional: a week still under way shows the score so far instead of last
  // week's score.
  return tile(view.provisional ? "Score so far this week" : "Score last week",
              scoring::scoreText(view.score),
              view.previous ? "Week before: " + scoring::scoreText(view.previous) : kNoWeekBefore,
              std::move(change));
}

}  // namespace

// If now is 5 and before is 3, this gives "up" and "+2"; 2 and 4 give "down" and "-2"; equal
// counts give "level" and "0".
Json countChangeJson(int now, int before) {
  const int change = now - before;
  return {{"kind", "count"},
          {"direction", change > 0   ? "up"
                        : change < 0 ? "down"
                                     : "level"},
          {"text", change > 0 ? "+" + std::to_string(change) : std::to_string(change)}};
}

Json keyNumbersJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                    const std::string& scorecardId, const std::vector<plan::Goal>& ranked,
                    const scoring::ScoreView& view) {
  const scoring::ScoringIndex& index = cache.index();
  const std::string& today = cache.today();

  // Check-ins on any goal that lives here, whatever its state, in the two weeks before this one.
  const scoring::Day lastMonday = scoring::mondayOf(scoring::dayNumber(today)) - 7;
  int lastWeek = 0;
  int weekBefore = 0;
  for (const auto& goal : plan.goals) {
    if (goal.scorecardId != scorecardId) continue;
    lastWeek += checkInsBetween(index, goal, lastMonday, lastMonday + 6);
    weekBefore += checkInsBetween(index, goal, lastMonday - 7, lastMonday - 1);
  }

  // A week ago counts only the goals that had already run a week then.
  const std::string weekAgo = dates::addDays(today, -7);
  int paced = 0;
  int pacedBefore = 0;
  int startedBefore = 0;
  int longest = 0;
  int longestBefore = 0;
  for (const auto& goal : ranked) {
    if (onPace(cache.pace(goal.id)->status)) ++paced;
    // The current counts cover every ranked goal, while the before counts cover only those started
    // a week ago, so the two can be over different sets.
    longest = std::max(longest, scoring::weekStreak(index, goal, today));
    // Goals with no start date, or whose start date compares later than weekAgo as a string, are
    // left out of every before count.
    if (goal.startDate.empty() || goal.startDate > weekAgo) continue;
    ++startedBefore;
    if (onPace(scoring::paceOf(index, goal, weekAgo).status)) ++pacedBefore;
    longestBefore = std::max(longestBefore, scoring::weekStreak(index, goal, weekAgo));
  }
  const int count = static_cast<int>(ranked.size());
  const bool anyBefore = startedBefore > 0;

  Json tiles = Json::array();
  tiles.push_back(scoreTile(view));
  tiles.push_back(tile("Check-ins last week", std::to_string(lastWeek),
                       "Week before: " + std::to_string(weekBefore),
                       countChangeJson(lastWeek, weekBefore)));
  tiles.push_back(tile("Goals on pace", std::to_string(paced) + " of " + std::to_string(count),
                       anyBefore ? "A week ago: " + std::to_string(pacedBefore) + " of " +
                                       std::to_string(startedBefore)
                                 : kNoWeekBefore,
                       anyBefore ? countChangeJson(paced, pacedBefore) : Json(nullptr)));
  tiles.push_back(tile("Longest goal streak", weeksWords(longest),
                       anyBefore ? "A week ago: " + weeksWords(longestBefore) : kNoWeekBefore,
                       anyBefore ? countChangeJson(longest, longestBefore) : Json(nullptr)));
  return tiles;
}

}  // namespace tovrika::views::scorecard
