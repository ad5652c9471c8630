/*
 * Registers the single method that answers a whole scorecard page. It reads the text argument id
 * and hands it, with the session's scoring cache and plan, to the page builder.
 */
#include "api/methods.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "support/args.h"
#include "views/scorecard/scorecard_page.h"

// One scorecard's page, drawn from one answer.
namespace tovrika::api {
namespace {

Result<Json> scorecardPage(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, args::textArg(args, "id"));
  return views::scorecard::scorecardPageJson(scoring::sessionScoring(), plan::sessionPlan(), id);
}

}  // namespace

Status registerScorecardPageMethods(Registry& registry) {
  return registry.addAll({{"views.scorecardPage", scorecardPage}});
}

}  // namespace tovrika::api
