/*
 * Works out how a goal stands against its calendar: total days, days left, the share of time
 * elapsed, and then a status. A goal with a moveNumber measure is judged by that measure's
 * progress against elapsed time. A goal whose only measure is doneOrNot is done, behind once past
 * its end, or else on pace. Every other goal is judged by the last two completed week scores in
 * its view. paceWords and daysLeftWords turn the result into Home's text.
 */
#include "scoring/pace.h"

#include <algorithm>
#include <cstdlib>

#include "scoring/week_result.h"
#include "scoring/words.h"

namespace tovrika::scoring {
namespace {

// Counts of days go through the one number formatter, so 1,058 keeps its comma.
std::string dayCount(int n) {
  return countWords(n, "day");
}

}  // namespace

Pace paceFrom(const ScoringIndex& index, const plan::Goal& goal, const ScoreView& view,
              const std::string& today) {
  const Day start = dayNumber(goal.startDate);
  const Day end = dayNumber(goal.endDate);
  const Day now = dayNumber(today);
  Pace pace;
  // At least one day, so the elapsed division never divides by zero. For a 30-day goal on day 12,
  // elapsed is 0.4.
  pace.totalDays = std::max(1, end - start);
  pace.daysLeft = std::max(0, end - now);
  pace.elapsed = std::clamp(static_cast<double>(now - start) / pace.totalDays, 0.0, 1.0);

  const auto& measures = index.measuresOf(goal.id);
  const Day thisMonday = mondayOf(now);
  auto moving = std::find_if(measures.begin(), measures.end(),
                             [](const plan::Measure& m) { return m.kind == "moveNumber"; });
  if (moving != measures.end()) {
    auto result = weekResultOver(*moving, index.checkInsOf(moving->id), thisMonday, now, end);
    // Without a score the status stays "none", with no progress or days set.
    if (!result.score) return pace;
    pace.progress = *result.score / 100;
    if (*pace.progress >= 1) {
      pace.status = "done";
      pace.days = 0;
      return pace;
    }
    // Progress minus elapsed, in days: progress 0.6 and elapsed 0.4 over 30 days gives 6, so
    // "ahead" by 6 days.
    const int v = static_cast<int>(roundHalfUp((*pace.progress - pace.elapsed) * pace.totalDays));
    pace.status = v > 0 ? "ahead" : v < 0 ? "behind" : "onPace";
    pace.days = std::abs(v);
    return pace;
  }
  // Only when doneOrNot is the goal's sole measure; a doneOrNot among others goes to the weekly
  // rule below.
  if (measures.size() == 1 && measures.front().kind == "doneOrNot") {
    const auto& only = measures.front();
    auto result = weekResultOver(only, index.checkInsOf(only.id), thisMonday, now, end);
    if (result.score && *result.score >= 100) {
      pace.status = "done";
      pace.days = 0;
      pace.progress = 1;
    } else if (now > end) {
      pace.status = "behind";
      // Counts the days since the end date.
      pace.days = now - end;
      pace.progress = 0;
    } else {
      pace.status = "onPace";
      pace.progress = 0;
    }
    return pace;
  }
  // The last slot is the week just finished and the one before is the week before that.
  const Score& last = view.series[kHistoryWeeks - 1];
  const Score& before = view.series[kHistoryWeeks - 2];
  if (!last) {
    pace.status = "none";
    // firstWeek is set only here: true when the goal starts this week or later, so no completed
    // week could have a score yet.
    pace.firstWeek = mondayOf(start) >= thisMonday;
  } else if (before && roundHalfUp(*last) < kGoodOrBetter && roundHalfUp(*before) < kGoodOrBetter) {
    pace.status = "behind";
  } else {
    pace.status = "onPace";
  }
  return pace;
}

Pace paceOf(const ScoringIndex& index, const plan::Goal& goal, const std::string& today) {
  return paceFrom(index, goal, goalView(index, goal, today), today);
}

bool isEnded(const plan::Goal& goal, const std::string& today) {
  return goal.state == "active" && !goal.endDate.empty() && goal.endDate < today;
}

std::string paceWords(const Pace& pace) {
  if (pace.status == "ahead")
    return pace.days ? dayCount(*pace.days) + " ahead of pace" : "Ahead of pace";
  if (pace.status == "behind")
    return pace.days ? dayCount(*pace.days) + " behind pace" : "Behind pace";
  if (pace.status == "onPace") return "On pace";
  if (pace.status == "done") return "Done";
  // Status "none", or any status not handled above.
  return pace.firstWeek.value_or(false) ? "First week under way" : "No check-in yet";
}

std::string daysLeftWords(int daysLeft, bool ended) {
  if (ended) return "Ended";
  // Zero or fewer days left reads as ending today, unless the goal has already ended.
  if (daysLeft <= 0) return "Ends today";
  return dayCount(daysLeft) + " left";
}

}  // namespace tovrika::scoring
