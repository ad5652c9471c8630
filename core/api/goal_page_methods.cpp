#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/goal/goal_page.h"

// A goal's own page, drawn from one answer.
namespace tovrika::api {
namespace {

Result<Json> goalPage(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  return views::goal::goalPageJson(scoring::sessionScoring(), plan::sessionPlan(), id);
}

}  // namespace

Status registerGoalPageMethods(Registry& registry) {
  return registry.addAll({{"views.goalPage", goalPage}});
}

}  // namespace tovrika::api
