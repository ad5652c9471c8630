/*
 * Serves the settings page's scorecard editors through three registry methods. Each handler reads
 * its text arguments first and returns the first argument error as is. It then passes the values,
 * along with the session plan, to a views::settings function that builds the JSON answer.
 */
#include "api/methods.h"
#include "plan/session.h"
#include "support/args.h"
#include "views/settings/scorecard_editor.h"

// Settings' scorecard editors: their limits, colours and hints, and the rules for the areas.
namespace tovrika::api {
namespace {

Result<Json> scorecardEditors(const Json&) {
  return views::settings::scorecardEditorsJson(plan::sessionPlan());
}

// Needs both "id" and "typed". If either fails textArg, that error is returned and the view is
// never built.
Result<Json> withArea(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  ASSIGN_OR_RETURN(std::string typed, args::textArg(args, "typed"));
  return views::settings::withAreaJson(plan::sessionPlan(), id, typed);
}

Result<Json> withoutArea(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  ASSIGN_OR_RETURN(std::string area, args::textArg(args, "area"));
  return views::settings::withoutAreaJson(plan::sessionPlan(), id, area);
}

}  // namespace

// The Status from addAll is returned unchanged to the caller.
Status registerSettingsPageMethods(Registry& registry) {
  return registry.addAll({{"views.scorecardEditors", scorecardEditors},
                          {"scorecards.withArea", withArea},
                          {"scorecards.withoutArea", withoutArea}});
}

}  // namespace tovrika::api
