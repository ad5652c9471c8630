/*
 * Door methods behind a goal's own page: the page itself, its settings dialog and the move-date
 * prompt. goalPage passes the id straight to views::goal. goalSettings and moveDate first look the
 * goal up in the session plan themselves, answering an unknown id with an error. They then pass
 * the goal and today's date to views::goal. goalSettings starts its SettingsForm from the stored
 * goal and replaces every field when the page sends a form.
 */
#include "api/methods.h"
#include "plan/dates.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/goal/goal_page.h"
#include "views/goal/goal_settings.h"

// A goal's own page, drawn from one answer.
namespace tovrika::api {
namespace {

Result<Json> goalPage(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  return views::goal::goalPageJson(scoring::sessionScoring(), plan::sessionPlan(), id);
}

// A linear scan of the session plan's goals. The pointer it returns stays good only while that
// plan is not replaced.
const plan::Goal* goalNamed(const std::string& id) {
  for (const auto& goal : plan::sessionPlan().goals) {
    if (goal.id == id) return &goal;
  }
  return nullptr;
}

Result<std::vector<std::string>> textListArg(const Json& form, const char* name) {
  std::vector<std::string> list;
  auto found = form.find(name);
  // A missing or null field counts as an empty list. Any item that is not text rejects the whole
  // field.
  if (found == form.end() || found->is_null()) return list;
  if (!found->is_array()) return Error{std::string("The field \"") + name + "\" must be a list."};
  for (const auto& item : *found) {
    if (!item.is_string())
      return Error{std::string("The field \"") + name + "\" must be a list of text."};
    list.push_back(item.get<std::string>());
  }
  return list;
}

// The settings dialog for the form as it stands; without a form, for the goal as it is.
Result<Json> goalSettings(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  const plan::Goal* goal = goalNamed(id);
  if (!goal) return Error{"No goal has the id \"" + id + "\"."};
  // The form starts from the stored goal, so without a "form" argument the dialog shows the goal
  // as it is.
  views::goal::SettingsForm form{goal->name,    goal->want,   goal->why,   goal->area,
                                 goal->endDate, goal->rhythm, goal->alsoIn};
  // A given form replaces every field. The six text fields are read with textArg, so each must be
  // present. Only "alsoIn" may be missing or null, which leaves it empty.
  if (auto given = args.find("form"); given != args.end() && !given->is_null()) {
    if (!given->is_object()) return Error{"The argument \"form\" must be an object."};
    ASSIGN_OR_RETURN(form.name, args::textArg(*given, "name"));
    ASSIGN_OR_RETURN(form.want, args::textArg(*given, "want"));
    ASSIGN_OR_RETURN(form.why, args::textArg(*given, "why"));
    ASSIGN_OR_RETURN(form.area, args::textArg(*given, "area"));
    ASSIGN_OR_RETURN(form.endDate, args::textArg(*given, "endDate"));
    ASSIGN_OR_RETURN(form.rhythm, args::textArg(*given, "rhythm"));
    ASSIGN_OR_RETURN(form.alsoIn, textListArg(*given, "alsoIn"));
  }
  return views::goal::goalSettingsJson(plan::sessionPlan(), *goal, form, dates::todayDate());
}

Result<Json> moveDate(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  const plan::Goal* goal = goalNamed(id);
  if (!goal) return Error{"No goal has the id \"" + id + "\"."};
  // An absent date is handed to moveDateJson as an empty optional.
  ASSIGN_OR_RETURN(std::optional<std::string> date, args::optionalTextArg(args, "date"));
  return views::goal::moveDateJson(*goal, date, dates::todayDate());
}

}  // namespace

Status registerGoalPageMethods(Registry& registry) {
  return registry.addAll({{"views.goalPage", goalPage},
                          {"views.goalSettings", goalSettings},
                          {"views.moveDate", moveDate}});
}

}  // namespace tovrika::api
