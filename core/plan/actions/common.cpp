/*
 * Argument readers and small record helpers shared by the plan actions. The readers return an
 * Error that names the argument instead of throwing, so an action can check every argument before
 * it changes the plan. The points helpers add to and remove from the plan's points list through
 * the PlanEdit; they read the current list from edit.plan() and ask for the writable one only when
 * they will change it.
 */
#include "plan/actions/common.h"

#include "plan/plan.h"
#include "plan/scorecards.h"

namespace tovrika::plan::actions {

Result<Json> recordArg(const Json& args, std::string_view name) {
  auto found = args.find(name);
  if (found == args.end()) return Error{"The argument \"" + std::string(name) + "\" is missing."};
  if (!found->is_object()) {
    return Error{"The argument \"" + std::string(name) + "\" must be a record."};
  }
  return *found;
}

Result<Json> optionalRecordArg(const Json& args, std::string_view name) {
  auto found = args.find(name);
  // A null value counts as left out; any other value that is not a record is refused by recordArg.
  if (found == args.end() || found->is_null()) return Json::object();
  return recordArg(args, name);
}

Result<Text> dayArg(const Json& args, std::string_view name) {
  auto given = args::optionalDateArg(args, name);
  if (!given.ok()) return Error{given.error()};
  // optionalDateArg checks the format; when no date is given, today's date takes its place.
  return given.value() ? *given.value() : dates::todayDate();
}

Result<Text> scorecardArg(const Json& args, std::string_view name) {
  auto id = textArg(args, name);
  if (!id.ok()) return id;
  if (!isScorecardId(id.value())) {
    return Error{"There is no scorecard called " + id.value() + "."};
  }
  return id;
}

Status requireGoal(const Plan& plan, std::string_view goalId) {
  // A goal in any state passes, unlike the checks that need an active goal.
  if (findById(plan.goals, goalId) != nullptr) return {};
  return Error{"There is no goal with the id " + std::string(goalId) + "."};
}

void recordPoints(PlanEdit& edit, const Text& reason, double amount) {
  PointsEntry entry;
  entry.id = newId("pt");
  entry.reason = reason;
  entry.amount = amount;
  entry.at = clock::nowMillis();
  edit.points().push_back(std::move(entry));
}

void takeBackPoints(PlanEdit& edit, const Text& reason) {
  const auto& current = edit.plan().points;
  // The search runs from the end, so only the most recent entry with that reason goes and earlier
  // ones stay.
  auto last = std::find_if(current.rbegin(), current.rend(),
                           [&](const PointsEntry& p) { return p.reason == reason; });
  // With no matching entry the writable list is never requested, so the points list stays
  // untouched.
  if (last == current.rend()) return;
  // A reverse iterator's base() points one past its element. For points [A, B, A] with reason A,
  // the match is the first element from the back, base() is end (3), and the index is 2.
  auto index = std::distance(current.begin(), last.base()) - 1;
  auto& points = edit.points();
  points.erase(points.begin() + index);
}

void recordPlanStarted(PlanEdit& edit) {
  const Plan& plan = edit.plan();
  if (plan.isSample) return;
  // The check looks at the entries already recorded, so calling this again on the same plan never
  // awards a second 20 points.
  bool earned = std::any_of(plan.points.begin(), plan.points.end(),
                            [](const PointsEntry& p) { return p.reason == "Plan started"; });
  if (!earned) recordPoints(edit, "Plan started", 20);
}

}  // namespace tovrika::plan::actions
