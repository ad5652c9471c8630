/*
 * Exposes weekly results and scores at four levels through the registry: a single measure, a goal,
 * a scorecard and the whole plan. All four read the session scoring cache's index. Each takes a
 * "week" date and an optional "through" date, and the result goes through scoring::toJson. Two
 * further methods list the ids of a scorecard's ranked goals and of the goals it also counts.
 * Those two read the session plan's goals rather than the index.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "plan/session.h"
#include "scoring/scoring_json.h"
#include "scoring/week_scores.h"
#include "support/args.h"

// Weekly results and scores of a way to know, a goal, a scorecard and the whole plan, and
// which goals a scorecard's score counts.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

using scoring::sessionScoring;

// The measure is resolved by measureIdArg before the dates are read, so an unknown measure is
// reported first. "through" and "goalEnd" are both optional and travel together as one braced
// pair.
Result<Json> weekResult(const Json& args) {
  scoring::ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Measure* measure, measureIdArg(args));
  ASSIGN_OR_RETURN(std::string week, dateArg(args, "week"));
  ASSIGN_OR_RETURN(auto through, optionalDateArg(args, "through"));
  ASSIGN_OR_RETURN(auto goalEnd, optionalDateArg(args, "goalEnd"));
  return scoring::toJson(scoring::weekResult(*measure, cache.index(), week, {through, goalEnd}));
}

// goalArg is given the cache, so the goal is looked up through the scoring cache rather than the
// plan. The handler dereferences the pointer it returns.
Result<Json> goalWeekScore(const Json& args) {
  scoring::ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  ASSIGN_OR_RETURN(std::string week, dateArg(args, "week"));
  ASSIGN_OR_RETURN(auto through, optionalDateArg(args, "through"));
  return scoring::toJson(scoring::goalWeekScore(cache.index(), *goal, week, through));
}

// The scorecard is passed by id only. The score itself is worked out inside
// scoring::scorecardWeekScore from the index.
Result<Json> scorecardWeekScore(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, scorecardArg(args));
  ASSIGN_OR_RETURN(std::string week, dateArg(args, "week"));
  ASSIGN_OR_RETURN(auto through, optionalDateArg(args, "through"));
  return scoring::toJson(scoring::scorecardWeekScore(sessionScoring().index(), id, week, through));
}

// Takes no id and scores the whole plan for the given week.
Result<Json> overallWeekScore(const Json& args) {
  ASSIGN_OR_RETURN(std::string week, dateArg(args, "week"));
  ASSIGN_OR_RETURN(auto through, optionalDateArg(args, "through"));
  return scoring::toJson(scoring::overallWeekScore(sessionScoring().index(), week, through));
}

// idsOf turns the goals that rankedGoals returns into their ids, in the order rankedGoals gives
// them.
Result<Json> rankedGoals(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, scorecardArg(args));
  return idsOf(scoring::rankedGoals(plan::sessionPlan().goals, id));
}

// Like rankedGoals, this works on plan::sessionPlan().goals, so it reflects the plan as stored
// rather than the scoring index.
Result<Json> alsoCountingGoals(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, scorecardArg(args));
  return idsOf(scoring::alsoCountingGoals(plan::sessionPlan().goals, id));
}

}  // namespace

Status registerWeekScoreMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.weekResult", weekResult},
      {"scoring.goalWeekScore", goalWeekScore},
      {"scoring.scorecardWeekScore", scorecardWeekScore},
      {"scoring.overallWeekScore", overallWeekScore},
      {"scoring.rankedGoals", rankedGoals},
      {"scoring.alsoCountingGoals", alsoCountingGoals},
  });
}

}  // namespace tovrika::api
