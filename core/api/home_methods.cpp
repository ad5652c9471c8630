/*
 * Home's one door method passes the session's scoring cache, the session plan and the Me Do ids to
 * keep open to scoring::homeJson, so Home is drawn in one call.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "plan/session.h"
#include "scoring/home.h"

// Everything Home draws, in one crossing.
namespace tovrika::api {
using namespace scoring_args;
namespace {

Result<Json> home(const Json& args) {
  ASSIGN_OR_RETURN(std::set<std::string> keepOpen, keepOpenArg(args));
  return scoring::homeJson(scoring::sessionScoring(), plan::sessionPlan(), keepOpen);
}

}  // namespace

Status registerHomeMethods(Registry& registry) {
  return registry.addAll({{"scoring.home", home}});
}

}  // namespace tovrika::api
