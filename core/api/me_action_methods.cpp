/*
 * Backs the goal page's Me Action dialog and link entry with three registry methods. The form is
 * built from the session plan and the goal found by its id. The check and link methods work only
 * on what the caller sends.
 */
#include "api/methods.h"
#include "plan/session.h"
#include "support/args.h"
#include "support/links.h"
#include "views/goal/me_action_form.h"

// The Me Action dialog of a goal's page, and the links people type beside their steps.
namespace tovrika::api {
namespace {

Result<Json> meActionForm(const Json& args) {
  ASSIGN_OR_RETURN(std::string goalId, args::textArg(args, "goalId"));
  ASSIGN_OR_RETURN(std::optional<std::string> actionId, args::optionalTextArg(args, "actionId"));
  const plan::Plan& plan = plan::sessionPlan();
  // Scans the goals in order and stops at the first matching id.
  for (const auto& goal : plan.goals) {
    if (goal.id == goalId) return views::goal::meActionFormJson(plan, goal, actionId);
  }
  // An unknown goalId is not an error; the form answer is simply null.
  return Json(nullptr);
}

Result<Json> meActionCheck(const Json& args) {
  auto given = args.find("fields");
  if (given == args.end()) return Error{"The argument \"fields\" is missing."};
  // The fields object goes whole to meActionFieldsOf, which decides what is valid; only its
  // absence is caught here.
  ASSIGN_OR_RETURN(views::goal::MeActionFields fields, views::goal::meActionFieldsOf(*given));
  return views::goal::meActionCheckJson(fields);
}

Result<Json> normaliseLinkMethod(const Json& args) {
  // Only a text argument is checked here; how the link is shaped is left to links::linkJson.
  ASSIGN_OR_RETURN(std::string text, args::textArg(args, "text"));
  return links::linkJson(text);
}

}  // namespace

Status registerMeActionMethods(Registry& registry) {
  return registry.addAll({{"goalActions.form", meActionForm},
                          {"goalActions.check", meActionCheck},
                          {"links.normalise", normaliseLinkMethod}});
}

}  // namespace tovrika::api
