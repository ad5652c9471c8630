/*
 * Exposes the session plan to callers: reading plan text, replacing the plan, writing it out,
 * fetching named fields, running actions and reporting facts. Any plan coming from outside passes
 * checkPlan on its raw value before it is converted. acceptedPlan and readPlanText both bring it
 * to the current shape before planFromJson. plan.dispatch runs an action on the session plan, then
 * answers through dispatchedJson, which reads the changed fields from the plan as it stands after
 * the action.
 */
#include "api/methods.h"
#include "api/plan_args.h"
#include "files/plan_file.h"
#include "plan/actions.h"
#include "plan/check.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "support/args.h"
#include "support/json_depth.h"

namespace tovrika::api {

Result<plan::Plan> acceptedPlan(const Json& value) {
  // A problem from checkPlan becomes the error text unchanged; the check runs before upgradePlan
  // sees the value.
  if (auto problem = plan::checkPlan(value)) return Error{*problem};
  // Unlike readPlanText, this always runs upgradePlan rather than the IfNeeded form and does not
  // report whether anything changed.
  return plan::planFromJson(plan::upgradePlan(value));
}

Json dispatchedJson(const plan::Dispatched& dispatched) {
  // Lists of records come back as the one stretch that changed; other fields whole.
  Json fields = Json::object();
  Json lists = Json::object();
  // Walks changed in order: a field with a splice goes under lists, any other is read fresh from
  // the session plan under fields. With changed ["goals","title"] and a splice only for goals,
  // lists.goals holds that splice and fields.title the current title.
  for (const auto& field : dispatched.changed) {
    auto splice = dispatched.splices.find(field);
    if (splice != dispatched.splices.end()) {
      lists[field] = splice->second;
    } else {
      fields[field] = plan::fieldJson(plan::sessionPlan(), field);
    }
  }
  Json out = {{"result", dispatched.value},
              {"changed", dispatched.changed},
              {"fields", std::move(fields)},
              {"lists", std::move(lists)}};
  // The open key is added only when the action set a route; otherwise it is absent rather than
  // null.
  if (dispatched.openRoute) out["open"] = *dispatched.openRoute;
  return out;
}

namespace {

using plan::sessionPlan;

// The plan in a text, checked and brought up to date. With "put" it also becomes the
// session's plan, as plan.put would make it: a start-up opens the saved plan with one reading
// instead of reading it, handing it back and reading it once more.
Result<Json> readPlanText(const Json& args) {
  ASSIGN_OR_RETURN(auto text, args::textArg(args, "text"));
  ASSIGN_OR_RETURN(bool put, args::optionalFlagArg(args, "put"));
  // Depth is measured on the raw text before parsing, so an overly nested text is refused without
  // the parser descending into it.
  if (json_depth::deeperThan(text)) {
    return Error{"This plan is nested more than " + std::to_string(json_depth::kLimit) +
                 " levels deep, which no Tovrika plan is."};
  }
  // Passing false stops nlohmann's parse from throwing; bad text yields a discarded value instead.
  Json value = Json::parse(text, nullptr, false);
  if (value.is_discarded()) return Error{"This is not a Tovrika plan."};
  if (auto problem = plan::checkPlan(value)) return Error{*problem};
  // upgradePlanIfNeeded answers nothing when the plan is already current, which both picks the
  // value to read and sets upgraded.
  auto upgraded = plan::upgradePlanIfNeeded(value);
  plan::Plan read = plan::planFromJson(upgraded ? *upgraded : value);
  Json out = {{"upgraded", upgraded.has_value()}};
  if (put) {
    plan::putSessionPlan(std::move(read));
    // With put the answer is serialised from the session plan, because read has just been moved
    // into it.
    out["plan"] = plan::toJson(sessionPlan());
  } else {
    out["plan"] = plan::toJson(read);
  }
  return out;
}

// Takes a parsed object rather than text and answers null, not the plan.
Result<Json> putPlan(const Json& args) {
  auto found = args.find("plan");
  if (found == args.end()) return Error{"The argument \"plan\" is missing."};
  ASSIGN_OR_RETURN(auto accepted, acceptedPlan(*found));
  plan::putSessionPlan(std::move(accepted));
  return Json(nullptr);
}

Result<Json> writePlan(const Json& args) {
  ASSIGN_OR_RETURN(bool indented, args::optionalFlagArg(args, "indent"));
  // Without indent the answer is the session's plan text; with it, the file form from
  // planFileText.
  if (!indented) return Json(plan::sessionPlanText());
  return Json(files::planFileText(sessionPlan()));
}

Result<Json> planFields(const Json& args) {
  auto names = args.find("names");
  // A missing or non-list names gets one error; any entry that is not text stops the whole
  // request.
  if (names == args.end() || !names->is_array()) {
    return Error{"The argument \"names\" must be a list."};
  }
  Json out = Json::object();
  for (const auto& name : *names) {
    if (!name.is_string()) return Error{"The argument \"names\" must be a list of text."};
    // A repeated name writes the same key again, so duplicates give one entry.
    out[name.get<std::string>()] = plan::fieldJson(sessionPlan(), name.get<std::string>());
  }
  return out;
}

Result<Json> dispatchAction(const Json& args) {
  ASSIGN_OR_RETURN(auto name, args::textArg(args, "name"));
  Json actionArgs = Json::object();
  // The action's args are optional; without them the action gets an empty object rather than null.
  if (args.contains("args")) actionArgs = args["args"];
  ASSIGN_OR_RETURN(auto dispatched, plan::dispatchSessionAction(name, actionArgs));
  return dispatchedJson(dispatched);
}

// The facts of the session's plan, or of one handed in (the saved plan, another window's):
// the storage layer weighs those against each other before it writes.
Result<Json> facts(const Json& args) {
  std::optional<plan::Plan> given;
  // A plan key holding null counts as absent, so the session plan is described instead.
  if (auto found = args.find("plan"); found != args.end() && !found->is_null()) {
    ASSIGN_OR_RETURN(given, acceptedPlan(*found));
  }
  // given owns the handed-in plan for the rest of the call, so current never outlives what it
  // refers to.
  const plan::Plan& current = given ? *given : sessionPlan();
  // Every fact is computed from the same current plan, so facts of a handed-in plan never mix with
  // the session's.
  return Json{{"lineage", current.profile.createdAt},
              {"isEmpty", plan::isEmptyPlan(current)},
              {"isReal", plan::isRealPlan(current)},
              {"isSample", current.isSample},
              {"hasPrivateNotes", plan::hasPrivateNotes(current)},
              {"pointsTotal", plan::pointsTotal(current)}};
}

Result<Json> effectiveScorecards(const Json&) {
  Json out = Json::array();
  // Answers only the list effectiveScorecards derives from the session plan's scorecards, each
  // entry through plan::toJson.
  for (const auto& scorecard : plan::effectiveScorecards(sessionPlan().scorecards)) {
    out.push_back(plan::toJson(scorecard));
  }
  return out;
}

}  // namespace

// plan.get, plan.new and plan.withoutPrivateNotes are inline lambdas; plan.new answers a fresh
// plan without putting it into the session.
Status registerPlanMethods(Registry& registry) {
  return registry.addAll({
      {"plan.read", readPlanText},
      {"plan.put", putPlan},
      {"plan.get", [](const Json&) -> Result<Json> { return plan::toJson(sessionPlan()); }},
      {"plan.write", writePlan},
      {"plan.fields", planFields},
      {"plan.dispatch", dispatchAction},
      {"plan.facts", facts},
      {"plan.new", [](const Json&) -> Result<Json> { return plan::toJson(plan::newPlan()); }},
      {"plan.withoutPrivateNotes",
       [](const Json&) -> Result<Json> {
         return plan::toJson(plan::withoutPrivateNotes(sessionPlan()));
       }},
      {"scorecards.effective", effectiveScorecards},
  });
}

}  // namespace tovrika::api
