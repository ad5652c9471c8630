/*
 * Door methods for what is due: check-in rhythms, whether a measure's check-in or a habit is due
 * now, day and week streaks, and the Me Dos ranked by urgency. Most handlers take the session's
 * scoring cache, which supplies the plan's index and its today, so every answer is computed for
 * one day. isHabitDoneNow instead scans the session plan's actions directly, using
 * dates::todayDate(). Lookups of a measure or goal go through the scoring_args helpers, which
 * return their own errors.
 */
#include "api/methods.h"
#include "api/scoring_args.h"
#include "plan/dates.h"
#include "plan/session.h"
#include "scoring/due.h"
#include "scoring/home.h"
#include "scoring/scoring_json.h"
#include "scoring/urgency.h"
#include "support/args.h"

// What is due: check-ins by rhythm, habits, streaks, and the Me Dos ranked by urgency.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

using scoring::ScoringCache;
using scoring::sessionScoring;

Result<Json> rhythmsList(const Json&) {
  Json out = Json::array();
  for (const auto& rhythm : scoring::rhythms()) {
    out.push_back(
        {{"rhythm", rhythm.rhythm}, {"words", rhythm.words}, {"perWeek", rhythm.perWeek}});
  }
  return out;
}

Result<Json> isCheckInDue(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Measure* measure, measureIdArg(args));
  const plan::Goal* goal = cache.index().goal(measure->goalId);
  // A measure whose goal is not in the index is answered false rather than with an error.
  if (!goal) return Json(false);
  return Json(scoring::isCheckInDue(cache.index(), *measure, *goal, cache.today()));
}

Result<Json> dueMeasures(const Json&) {
  return Json(scoring::dueMeasureIds(sessionScoring()));
}

Result<Json> isHabitDoneNow(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, textArg(args, "actionId"));
  for (const auto& action : plan::sessionPlan().actions) {
    // The first action with the id decides the answer. If none matches, missing() returns the
    // error instead.
    if (action.id == id) return Json(scoring::isHabitDoneNow(action, dates::todayDate()));
  }
  return missing("Me Action", id);
}

Result<Json> dayStreak(const Json&) {
  ScoringCache& cache = sessionScoring();
  return Json(scoring::dayStreak(cache.index(), cache.today()));
}

Result<Json> weekStreak(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  // The default is 26 weeks when "limit" is absent. A given limit must lie between 0 and 520 and
  // is checked before it is narrowed to int.
  long long limit = 26;
  if (args.contains("limit")) {
    ASSIGN_OR_RETURN(limit, wholeNumberArg(args, "limit"));
    if (limit < 0 || limit > 520) return Error{"The argument \"limit\" must be between 0 and 520."};
  }
  return Json(scoring::weekStreak(cache.index(), *goal, cache.today(), static_cast<int>(limit)));
}

Result<Json> urgencyReasons(const Json&) {
  Json out = Json::array();
  for (const auto& reason : scoring::urgencyReasons()) {
    out.push_back({{"reason", reason.reason}, {"label", reason.label}});
  }
  return out;
}

Result<Json> rankMeDos(const Json& args) {
  ASSIGN_OR_RETURN(std::set<std::string> keepOpen, keepOpenArg(args));
  ScoringCache& cache = sessionScoring();
  // The Me Dos are copied, so reopening the ids in keepOpen for ranking never changes the session
  // plan. Ids in keepOpen that match no Me Do are ignored.
  std::vector<plan::MeDo> meDos = plan::sessionPlan().meDos;
  for (auto& meDo : meDos) {
    if (keepOpen.count(meDo.id)) meDo.done = false;
  }
  Json out = Json::array();
  // The behind goals and today both come from the same cache, so the ranking and the goals it
  // weighs agree on the day.
  for (const auto& entry : scoring::rankMeDos(meDos, scoring::behindGoals(cache), cache.today())) {
    out.push_back(scoring::toJson(entry));
  }
  return out;
}

}  // namespace

Status registerDueMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.rhythms", rhythmsList},
      {"scoring.isCheckInDue", isCheckInDue},
      {"scoring.dueMeasures", dueMeasures},
      {"scoring.isHabitDoneNow", isHabitDoneNow},
      {"scoring.dayStreak", dayStreak},
      {"scoring.weekStreak", weekStreak},
      {"scoring.urgencyReasons", urgencyReasons},
      {"scoring.rankMeDos", rankMeDos},
  });
}

}  // namespace tovrika::api
