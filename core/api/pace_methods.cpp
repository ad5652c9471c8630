/*
 * Registers five scoring methods about a goal's pace and the words for it. paceOf and isEnded find
 * the goal through goalArg in the session's ScoringCache and answer from that same cache. The
 * other three work only on numbers and objects the caller sends.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "scoring/pace.h"
#include "scoring/scoring_json.h"
#include "support/args.h"

// Pace against the goal's dates, the change between two scores, and their words.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

using scoring::ScoringCache;
using scoring::sessionScoring;

Result<Json> paceOf(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  // The cache's pace result is dereferenced directly; goalArg has already found the goal in the
  // same cache.
  return scoring::toJson(*cache.pace(goal->id));
}

Result<Json> isEnded(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  // Ends are judged against the date the cache holds as today, not one the caller passes.
  return Json(scoring::isEnded(*goal, cache.today()));
}

Result<Json> scoreChange(const Json& args) {
  ASSIGN_OR_RETURN(double a, numberArg(args, "a"));
  ASSIGN_OR_RETURN(double b, numberArg(args, "b"));
  return Json(scoring::scoreChange(a, b));
}

Result<Json> paceWords(const Json& args) {
  ASSIGN_OR_RETURN(Json pace, objectArg(args, "pace"));
  // pace must be an object; paceFromJson turns it back into a pace value before the words are
  // chosen.
  return Json(scoring::paceWords(scoring::paceFromJson(pace)));
}

Result<Json> daysLeftWords(const Json& args) {
  ASSIGN_OR_RETURN(long long days, wholeNumberArg(args, "daysLeft"));
  // Unlike the optional flags elsewhere, ended is required here.
  ASSIGN_OR_RETURN(bool ended, flagArg(args, "ended"));
  return Json(scoring::daysLeftWords(static_cast<int>(days), ended));
}

}  // namespace

Status registerPaceMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.paceOf", paceOf},
      {"scoring.isEnded", isEnded},
      {"scoring.scoreChange", scoreChange},
      {"scoring.paceWords", paceWords},
      {"scoring.daysLeftWords", daysLeftWords},
  });
}

}  // namespace tovrika::api
