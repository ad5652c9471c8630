/*
 * Raises a course correction for each active goal that is behind pace or scored below
 * kOffRouteBelow last week while it still has time left. Goals are handled lowest last-week score
 * first, each keyed by goal and month and checked with the admission. correction builds up to
 * three options: a Me Action when a step text is found, a later end date, and an easier target for
 * the goal's first "do" measure. The reason sentence is then worded from the last score, the pace
 * and the number of options.
 */
#include <algorithm>

#include "guidance/kinds.h"
#include "guidance/lower_target.h"
#include "guidance/proposal_text.h"
#include "guidance/steps.h"
#include "plan/dates.h"
#include "scoring/levels.h"
#include "scoring/pace.h"
#include "scoring/words.h"
#include "support/text.h"

namespace tovrika::guidance {
namespace {

// Scores below this, rounded, call for a new route even while the pace holds.
constexpr double kOffRouteBelow = 40;
// Days added to the current end date by the "Move the date" option.
constexpr int kMoveDateBy = 28;

std::string correctionReason(const ActiveGoal& entry, std::size_t options) {
  std::vector<std::string> parts;
  if (entry.lastScore) {
    const scoring::Level* level = scoring::levelInfo(scoring::levelFor(*entry.lastScore));
    parts.push_back(std::string("last week was ") + level->word + " at " +
                    scoring::scoreText(entry.lastScore));
  }
  if (entry.pace.status == "behind") {
    parts.push_back("this goal is " + text::lower(scoring::paceWords(entry.pace)));
  }
  std::string joined;
  // Parts are joined with " and ", giving the score part first and the pace part second.
  for (const auto& part : parts) joined += (joined.empty() ? "" : " and ") + part;
  // The move-date option is always added, so options is at least 1, and the plural branch is given
  // 2 or 3.
  if (options == 1) return capitalised(joined) + ", so here is one way to adjust the route.";
  return capitalised(joined) + ", so here are " + countWord(static_cast<int>(options)) +
         " ways to adjust the route.";
}

Candidate correction(RunContext& context, const ActiveGoal& entry, const std::string& key) {
  const plan::Goal& goal = *entry.goal;
  Candidate candidate;
  candidate.kind = "courseCorrection";
  candidate.key = key;
  candidate.title = "Adjust the route: " + goal.name;
  candidate.goalId = goal.id;
  candidate.scorecardId = goal.scorecardId;

  if (auto step = actionStepText(context, entry)) {
    plan::Change change;
    change.type = "addAction";
    change.goalId = goal.id;
    change.text = *step;
    change.kind = "task";
    candidate.options.push_back({"Add a Me Action", std::move(change)});
  }
  plan::Change move;
  move.type = "moveDate";
  move.goalId = goal.id;
  move.endDate = dates::addDays(goal.endDate, kMoveDateBy);
  candidate.options.push_back({"Move the date", std::move(move)});

  // Only the first "do" measure is considered. The break ends the loop there even when it has no
  // easier target.
  for (const auto& measure : context.index->measuresOf(goal.id)) {
    if (measure.role != "do") continue;
    if (auto lower = lowerTarget(measure)) {
      plan::Change change;
      change.type = "setTarget";
      change.measureId = measure.id;
      change.target = *lower;
      candidate.options.push_back(
          {measure.kind == "stayUnder" ? "Raise my limit" : "Lower my target", std::move(change)});
    }
    break;
  }
  candidate.reason = correctionReason(entry, candidate.options.size());
  return candidate;
}

}  // namespace

bool needsCourseCorrection(const ActiveGoal& goal, const std::string& today) {
  // Goals past their end date, or already done, are left to other kinds. The dates are compared as
  // strings.
  if (today > goal.goal->endDate || goal.pace.status == "done") return false;
  if (goal.pace.status == "behind") return true;
  // The score is rounded first: 39.5 rounds to 40 and is not off route, while 39.4 rounds to 39
  // and is.
  return goal.lastScore && scoring::roundHalfUp(*goal.lastScore) < kOffRouteBelow;
}

void raiseCourseCorrections(RunContext& context, Admission& admission) {
  std::vector<const ActiveGoal*> needing;
  for (const auto& entry : context.active) {
    if (needsCourseCorrection(entry, context.today)) needing.push_back(&entry);
  }
  // Scored goals come first, in ascending score order. Unscored goals compare as equal, so the
  // stable sort keeps their active order at the end.
  std::stable_sort(needing.begin(), needing.end(), [](const ActiveGoal* a, const ActiveGoal* b) {
    if (a->lastScore.has_value() != b->lastScore.has_value()) return a->lastScore.has_value();
    return a->lastScore && *a->lastScore < *b->lastScore;
  });
  for (const ActiveGoal* entry : needing) {
    // The key is per goal per month, and the goal id is also passed so the admission can check
    // that subject.
    const std::string key = "course:" + entry->goal->id + ":" + context.month;
    if (!admission.admissible("courseCorrection", key, entry->goal->id)) continue;
    admission.add(correction(context, *entry, key));
  }
}

}  // namespace tovrika::guidance
