#include <algorithm>

#include "guidance/kinds.h"

namespace tovrika::guidance {

// Worth a review once there is a scored week to look back on, and only until this week's
// review is done.
void raiseWeeklyReview(const RunContext& context, Admission& admission) {
  const auto& done = context.plan->reviewsDone;
  if (std::find(done.begin(), done.end(), context.week) != done.end()) return;
  if (!context.overallHasHistory) return;
  const std::string key = "review:" + context.week;
  if (!admission.admissible("weeklyReview", key)) return;
  Candidate candidate;
  candidate.kind = "weeklyReview";
  candidate.key = key;
  candidate.title = "Your weekly review is ready";
  candidate.reason =
      "Last week is complete, so five minutes now shows what moved, what slipped and what to "
      "adjust.";
  candidate.options.push_back({"Start the review", openChange("review")});
  admission.add(std::move(candidate));
}

}  // namespace tovrika::guidance
