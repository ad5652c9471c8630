#include "api/methods.h"
#include "goals/example/example.h"
#include "goals/library/library.h"
#include "plan/dates.h"
#include "support/args.h"

namespace tovrika::api {
namespace {

Result<const goals::LibraryGoal*> libraryGoalArg(const Json& args) {
  auto id = args::textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  const goals::LibraryGoal* goal = goals::libraryGoal(id.value());
  if (!goal) return Error{"There is no library goal called " + id.value() + "."};
  return goal;
}

Result<Json> library(const Json&) {
  Json out = Json::array();
  for (const auto& goal : goals::libraryGoals()) out.push_back(goals::toJson(goal));
  return out;
}

// An unknown id is an answer here ("none"), not a fault: a plan may link to a goal that a
// later library no longer holds.
Result<Json> libraryGoal(const Json& args) {
  auto id = args::textArg(args, "id");
  if (!id.ok()) return Error{id.error()};
  const goals::LibraryGoal* goal = goals::libraryGoal(id.value());
  return goal ? goals::toJson(*goal) : Json(nullptr);
}

Result<Json> libraryDraft(const Json& args) {
  auto goal = libraryGoalArg(args);
  if (!goal.ok()) return Error{goal.error()};
  return plan::toJson(goals::libraryDraft(*goal.value()));
}

Result<Json> starterSteps(const Json& args) {
  auto tag = args::textArg(args, "tag");
  if (!tag.ok()) return Error{tag.error()};
  const goals::StarterSteps* steps = goals::starterSteps(tag.value());
  return steps ? Json(*steps) : Json(nullptr);
}

Result<Json> topics(const Json&) {
  Json out = Json::array();
  for (const auto& topic : goals::topics()) out.push_back(goals::toJson(topic));
  return out;
}

// The day must be a real calendar day: the plan's dates are all counted from it. They
// reach from fifteen weeks before it to the goals' ends half a year after it, and each of
// them must still be a four-digit year, or dates stop comparing as text.
Result<Json> examplePlan(const Json& args) {
  if (!args.contains("today")) return plan::toJson(goals::buildExamplePlan());
  auto today = args::textArg(args, "today");
  if (!today.ok()) return Error{today.error()};
  if (!dates::isDateString(today.value()) || dates::addDays(today.value(), 0) != today.value()) {
    return Error{"The argument \"today\" must be a date written YYYY-MM-DD."};
  }
  constexpr long long kReach = 30 * 7;
  if (!dates::isDateString(dates::addDays(today.value(), -kReach)) ||
      !dates::isDateString(dates::addDays(today.value(), kReach))) {
    return Error{"The example plan cannot be made for a day so near the ends of the calendar."};
  }
  return plan::toJson(goals::buildExamplePlan(today.value()));
}

}  // namespace

Status registerGoalMethods(Registry& registry) {
  return registry.addAll({
      {"goals.library", library},
      {"goals.libraryGoal", libraryGoal},
      {"goals.libraryDraft", libraryDraft},
      {"goals.starterSteps", starterSteps},
      {"goals.topics", topics},
      {"goals.examplePlan", examplePlan},
  });
}

}  // namespace tovrika::api
