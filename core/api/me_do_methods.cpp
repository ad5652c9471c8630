#include "api/methods.h"
#include "plan/session.h"
#include "support/args.h"
#include "views/medos/me_do_form.h"

// The Me Do dialog: where it starts, what is wrong with its fields and what it saves, and the
// two small rules it applies as the person types and picks.
namespace tovrika::api {
namespace {

Result<Json> meDoForm(const Json& args) {
  ASSIGN_OR_RETURN(std::optional<std::string> id, args::optionalTextArg(args, "id"));
  Json prefill = nullptr;
  if (auto found = args.find("prefill"); found != args.end()) prefill = *found;
  return views::medos::meDoFormJson(plan::sessionPlan(), id, prefill);
}

Result<Json> meDoCheck(const Json& args) {
  auto given = args.find("fields");
  if (given == args.end()) return Error{"The argument \"fields\" is missing."};
  ASSIGN_OR_RETURN(views::medos::MeDoFields fields, views::medos::meDoFieldsOf(*given));
  return views::medos::meDoCheckJson(fields);
}

Result<Json> meDoWithGoal(const Json& args) {
  auto given = args.find("fields");
  if (given == args.end()) return Error{"The argument \"fields\" is missing."};
  ASSIGN_OR_RETURN(views::medos::MeDoFields fields, views::medos::meDoFieldsOf(*given));
  return Json(
      views::medos::scorecardsWithGoal(plan::sessionPlan(), fields.scorecards, fields.goalId));
}

Result<Json> meDoPriority(const Json& args) {
  // An emptied field reads as nothing, which counts as 0.
  double typed = 0;
  if (auto found = args.find("typed"); found != args.end() && found->is_number()) {
    typed = found->get<double>();
  }
  return Json(views::medos::meDoPriority(typed));
}

}  // namespace

Status registerMeDoMethods(Registry& registry) {
  return registry.addAll({{"meDos.form", meDoForm},
                          {"meDos.check", meDoCheck},
                          {"meDos.withGoal", meDoWithGoal},
                          {"meDos.priority", meDoPriority}});
}

}  // namespace tovrika::api
