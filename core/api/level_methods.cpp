/*
 * Exposes scoring's level table, its kinds of ways to know and target progress as eight named
 * registry methods. Each handler reads its arguments with the shared args helpers, calls one
 * scoring function and wraps the answer as Json. A missing or badly typed argument leaves through
 * ASSIGN_OR_RETURN before any scoring function is reached.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "scoring/levels.h"
#include "scoring/progress.h"
#include "scoring/target.h"
#include "support/args.h"

// The five levels, the six kinds of ways to know, and how far a value goes toward a target.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

// Shapes one level as the object that both scoring.levels and scoring.levelInfo answer with, so
// the two stay field for field alike.
Json levelJson(const scoring::Level& level) {
  return {{"name", level.name},
          {"level", level.level},
          {"word", level.word},
          {"meaning", level.meaning},
          {"lowest", level.lowest}};
}

// Answers the levels in the order scoring::levels() yields them; the arguments are ignored.
Result<Json> levelsList(const Json&) {
  Json out = Json::array();
  for (const auto& level : scoring::levels()) out.push_back(levelJson(level));
  return out;
}

// Only checks that score is a number; any range rule is left to scoring::levelFor.
Result<Json> levelFor(const Json& args) {
  ASSIGN_OR_RETURN(double score, numberArg(args, "score"));
  return Json(scoring::levelFor(score));
}

Result<Json> levelInfo(const Json& args) {
  ASSIGN_OR_RETURN(std::string name, textArg(args, "name"));
  const auto* level = scoring::levelInfo(name);
  // A null from scoring::levelInfo means no level has that name; the name is echoed back in the
  // error.
  if (!level) return Error{"There is no level called " + name + "."};
  return levelJson(*level);
}

Result<Json> kindsList(const Json&) {
  Json out = Json::array();
  for (const auto& kind : scoring::kinds()) {
    out.push_back(
        {{"kind", kind.kind}, {"name", kind.name}, {"prompt", kind.prompt}, {"hint", kind.hint}});
  }
  return out;
}

Result<Json> feelingPercent(const Json& args) {
  ASSIGN_OR_RETURN(long long step, wholeNumberArg(args, "step"));
  // Steps outside 1 to 5 are refused first, so the cast to int that follows never sees a value out
  // of int's range.
  if (step < 1 || step > 5) return Error{"The argument \"step\" must be 1 to 5."};
  return Json(scoring::feelingPercent(static_cast<int>(step)));
}

Result<Json> feelingWord(const Json& args) {
  ASSIGN_OR_RETURN(double percentage, numberArg(args, "percentage"));
  return Json(scoring::feelingWord(percentage));
}

// The measure comes from measureArg in scoring_args; value is read separately from the same
// arguments object.
Result<Json> measureProgress(const Json& args) {
  ASSIGN_OR_RETURN(plan::DraftMeasure measure, measureArg(args));
  ASSIGN_OR_RETURN(double value, numberArg(args, "value"));
  return Json(scoring::measureProgress(measure, value));
}

Result<Json> targetComplete(const Json& args) {
  ASSIGN_OR_RETURN(plan::DraftMeasure measure, measureArg(args));
  return Json(scoring::isTargetComplete(measure));
}

}  // namespace

// Returns whatever status addAll reports, so a clash on any of these names fails the whole
// registration.
Status registerLevelMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.levels", levelsList},
      {"scoring.levelFor", levelFor},
      {"scoring.levelInfo", levelInfo},
      {"scoring.kinds", kindsList},
      {"scoring.feelingPercent", feelingPercent},
      {"scoring.feelingWord", feelingWord},
      {"scoring.measureProgress", measureProgress},
      {"scoring.isTargetComplete", targetComplete},
  });
}

}  // namespace tovrika::api
