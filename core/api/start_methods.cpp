#include "api/methods.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "start/flow.h"
#include "start/flow_view.h"
#include "support/args.h"

// Getting Started's runs: each method acts on the run named by "key" (as `start.flow` gave it)
// and the page asks for the run's view again afterwards.
namespace tovrika::api {
namespace {

using args::flagArg;
using args::numberArg;
using args::optionalFlagArg;
using args::textArg;

Result<start::Flow*> flowArg(const Json& args) {
  ASSIGN_OR_RETURN(std::string key, textArg(args, "key"));
  start::Flow* flow = start::findFlow(key);
  if (flow == nullptr) return Error{"That Getting Started run is over; open it again."};
  return flow;
}

Json viewOf(const start::Flow& flow) {
  return start::flowView(flow, plan::sessionPlan());
}

// Opens the run for a scorecard (the first run is always Healthy Me's five steps) and answers
// its view.
Result<Json> openFlow(const Json& args) {
  ASSIGN_OR_RETURN(bool firstRun, optionalFlagArg(args, "firstRun"));
  std::string scorecardId = "healthy";
  if (!firstRun) {
    ASSIGN_OR_RETURN(scorecardId, textArg(args, "scorecardId"));
    if (!plan::isScorecardId(scorecardId)) {
      return Error{"There is no scorecard called " + scorecardId + "."};
    }
  }
  return viewOf(start::openFlow(plan::sessionPlan(), scorecardId, firstRun));
}

Result<Json> view(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  return viewOf(*flow);
}

// Answers the anchor to focus when Continue stops at the name, else null.
Result<Json> continueFlow(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  auto focus = start::continueFlow(*flow, plan::sessionPlan());
  return focus ? Json(*focus) : Json(nullptr);
}

// Answers whether the run is left (Back on its first step).
Result<Json> back(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  return Json(!start::backFlow(*flow, plan::sessionPlan()));
}

Result<Json> jump(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string step, textArg(args, "step"));
  ASSIGN_OR_RETURN(bool deeper, optionalFlagArg(args, "deeper"));
  if (!start::jumpTo(*flow, plan::sessionPlan(), step, deeper)) {
    return Error{"This run has no step called " + step + "."};
  }
  return Json(nullptr);
}

Result<Json> openPerson(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string personId, textArg(args, "personId"));
  const start::ExamplePerson* person = start::examplePerson(personId);
  if (person == nullptr || person->scorecardId != flow->scorecardId) {
    return Error{"There is no example person " + personId + " for this scorecard."};
  }
  start::openPerson(*flow, personId);
  return Json(nullptr);
}

Result<Json> pick(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string key, textArg(args, "pickKey"));
  start::PickChange change;
  if (args.contains("kept")) {
    ASSIGN_OR_RETURN(bool kept, flagArg(args, "kept"));
    change.kept = kept;
  }
  if (args.contains("rating")) {
    ASSIGN_OR_RETURN(double rating, numberArg(args, "rating"));
    if (rating != 1 && rating != 2 && rating != 3 && rating != 4 && rating != 5) {
      return Error{"A rating is 1, 2, 3, 4 or 5."};
    }
    change.rating = static_cast<int>(rating);
  }
  if (Status status = start::pickGoal(*flow, key, change); !status.ok())
    return Error{status.error()};
  return Json(nullptr);
}

Result<Json> turnLine(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string lineId, textArg(args, "lineId"));
  if (Status status = start::turnLineIntoGoal(*flow, plan::sessionPlan(), lineId); !status.ok())
    return Error{status.error()};
  return Json(nullptr);
}

Result<Json> reorder(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  const char* sentence = "The argument \"keys\" must be a list of goal keys.";
  if (!args.contains("keys") || !args["keys"].is_array()) return Error{sentence};
  std::vector<std::string> keys;
  for (const Json& key : args["keys"]) {
    if (!key.is_string()) return Error{sentence};
    keys.push_back(key.get<std::string>());
  }
  start::reorder(*flow, keys);
  return Json(nullptr);
}

Result<Json> setWhy(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string key, textArg(args, "pickKey"));
  ASSIGN_OR_RETURN(std::string why, textArg(args, "why"));
  if (Status status = start::setWhy(*flow, key, why); !status.ok()) return Error{status.error()};
  return Json(nullptr);
}

// Answers whether the target was kept, the hint or the alert, and the stepper's next step.
Result<Json> setTarget(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  ASSIGN_OR_RETURN(std::string key, textArg(args, "pickKey"));
  ASSIGN_OR_RETURN(double target, numberArg(args, "target"));
  ASSIGN_OR_RETURN(start::TargetCheck check, start::setTarget(*flow, key, target));
  return Json{
      {"written", check.ok}, {"message", check.message}, {"step", start::targetStep(target)}};
}

// The goals to create, in rank order with their states; none when nothing is kept, and the
// run then shows "Borrow goals" with the keep error.
Result<Json> finish(const Json& args) {
  ASSIGN_OR_RETURN(start::Flow * flow, flowArg(args));
  Json goals = Json::array();
  for (const auto& goal : start::finishFlow(*flow, plan::sessionPlan())) {
    goals.push_back({{"draft", plan::toJson(goal.draft)}, {"state", goal.state}});
  }
  return goals;
}

}  // namespace

Status registerStartMethods(Registry& registry) {
  return registry.addAll({
      {"start.flow", openFlow},
      {"start.view", view},
      {"start.continue", continueFlow},
      {"start.back", back},
      {"start.jump", jump},
      {"start.openPerson", openPerson},
      {"start.pick", pick},
      {"start.turnLine", turnLine},
      {"start.reorder", reorder},
      {"start.setWhy", setWhy},
      {"start.setTarget", setTarget},
      {"start.finish", finish},
  });
}

}  // namespace tovrika::api
