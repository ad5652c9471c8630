#include "api/methods.h"
#include "goals/example/example.h"
#include "goals/library/library.h"
#include "goals/library/search.h"
#include "plan/dates.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "support/args.h"

namespace tovrika::api {
namespace {

Result<const goals::LibraryGoal*> libraryGoalArg(const Json& args) {
  ASSIGN_OR_RETURN(auto id, args::textArg(args, "id"));
  const goals::LibraryGoal* goal = goals::libraryGoal(id);
  if (!goal) return Error{"There is no library goal called " + id + "."};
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
  ASSIGN_OR_RETURN(auto id, args::textArg(args, "id"));
  const goals::LibraryGoal* goal = goals::libraryGoal(id);
  return goal ? goals::toJson(*goal) : Json(nullptr);
}

Result<Json> libraryDraft(const Json& args) {
  ASSIGN_OR_RETURN(auto goal, libraryGoalArg(args));
  return plan::toJson(goals::libraryDraft(*goal));
}

Result<Json> starterSteps(const Json& args) {
  ASSIGN_OR_RETURN(auto tag, args::textArg(args, "tag"));
  const goals::StarterSteps* steps = goals::starterSteps(tag);
  return steps ? Json(*steps) : Json(nullptr);
}

Result<Json> topics(const Json&) {
  Json out = Json::array();
  for (const auto& topic : goals::topics()) out.push_back(goals::toJson(topic));
  return out;
}

// The day must be a real calendar day: the plan's dates are all counted from it. They
// reach from fifteen weeks before it to the goals' ends half a year after it, and each of
// them must still be a four-digit year, or dates stop comparing as text. With "put" the plan
// also becomes the session's plan, so that showing it takes no second trip through the door.
Result<Json> examplePlan(const Json& args) {
  ASSIGN_OR_RETURN(bool put, args::optionalFlagArg(args, "put"));
  auto answer = [put](plan::Plan example) {
    if (!put) return plan::toJson(example);
    plan::putSessionPlan(std::move(example));
    return plan::toJson(plan::sessionPlan());
  };
  if (!args.contains("today")) return answer(goals::buildExamplePlan());
  ASSIGN_OR_RETURN(auto today, args::textArg(args, "today"));
  if (!dates::isDateString(today) || dates::addDays(today, 0) != today) {
    return Error{"The argument \"today\" must be a date written YYYY-MM-DD."};
  }
  constexpr long long kReach = 30 * 7;
  if (!dates::isDateString(dates::addDays(today, -kReach)) ||
      !dates::isDateString(dates::addDays(today, kReach))) {
    return Error{"The example plan cannot be made for a day so near the ends of the calendar."};
  }
  return answer(goals::buildExamplePlan(today));
}

// The builder's picker, drawn whole for one state of its tools: the scorecard chosen, the
// area (none for all) and the search as typed. Names and areas are the person's own.
Result<Json> searchLibrary(const Json& args) {
  ASSIGN_OR_RETURN(auto scorecardId, args::textArg(args, "scorecardId"));
  if (!plan::isScorecardId(scorecardId)) {
    return Error{"There is no scorecard called " + scorecardId + "."};
  }
  ASSIGN_OR_RETURN(auto area, args::optionalTextArg(args, "area"));
  ASSIGN_OR_RETURN(auto text, args::textArg(args, "text"));
  const auto scorecards = plan::effectiveScorecards(plan::sessionPlan().scorecards);
  return goals::toJson(goals::libraryPicker(scorecards, scorecardId, area, text));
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
      {"goals.searchLibrary", searchLibrary},
  });
}

}  // namespace tovrika::api
