/*
 * Registers the scoring methods. Each handler reads and checks its arguments and reports the first
 * bad one as a sentence. It then asks the scoring library for a value and turns that into JSON.
 * Ids are resolved against the session's plan or the scoring cache's index. Handlers that take a
 * whole way to know decode it as a draft from the request instead of looking it up. Handlers that
 * need today's date take it from the cache, except isHabitDoneNow, which asks dates::todayDate().
 */
#include <set>

#include "api/methods.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "plan/session.h"
#include "scoring/balance.h"
#include "scoring/due.h"
#include "scoring/home.h"
#include "scoring/levels.h"
#include "scoring/points.h"
#include "scoring/progress.h"
#include "scoring/scoring_cache.h"
#include "scoring/scoring_json.h"
#include "scoring/target.h"
#include "scoring/urgency.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"
#include "support/args.h"

// Derived values are computed from the session's plan and today's date, through the cache
// that keeps the scoring index and views between calls.
namespace tovrika::api {
using namespace tovrika::args;
namespace {

using scoring::ScoringCache;
using scoring::sessionScoring;

// Shared wording for an id that matches nothing, e.g. missing("goal", "g7") gives "There is no
// goal with the id g7."
Error missing(const std::string& what, const std::string& id) {
  return Error{"There is no " + what + " with the id " + id + "."};
}

// A number that may be null: a missing score or value.
Result<std::optional<double>> optionalNumberArg(const Json& args, std::string_view name) {
  // A missing key and an explicit null both mean no number; contains is tested first, so the const
  // operator[] only reads a key that exists.
  if (!args.contains(name) || args[std::string(name)].is_null()) return std::optional<double>{};
  // The inner error is rebuilt as an Error because that Result holds a double while this one holds
  // an optional; most handlers below repeat this pattern.
  auto number = numberArg(args, name);
  if (!number.ok()) return Error{number.error()};
  return std::optional<double>{number.value()};
}

// Only presence and object type are checked here; the object's own fields are left to whatever
// decodes it.
Result<Json> objectArg(const Json& args, std::string_view name) {
  auto found = args.find(name);
  if (found == args.end()) return Error{"The argument \"" + std::string(name) + "\" is missing."};
  if (!found->is_object()) {
    return Error{"The argument \"" + std::string(name) + "\" must be an object."};
  }
  return *found;
}

// The draft is decoded from the request, not looked up, so a way to know that is not yet in the
// plan can still be worded and scored.
Result<plan::DraftMeasure> measureArg(const Json& args) {
  auto value = objectArg(args, "measure");
  if (!value.ok()) return Error{value.error()};
  return plan::fromJson<plan::DraftMeasure>(value.value());
}

// Goals are found through the cache's index rather than by scanning the session plan.
Result<const plan::Goal*> goalArg(ScoringCache& cache, const Json& args) {
  auto id = textArg(args, "goalId");
  if (!id.ok()) return Error{id.error()};
  const plan::Goal* goal = cache.index().goal(id.value());
  if (!goal) return missing("goal", id.value());
  return goal;
}

// Ways to know are found by a linear scan of the session plan's measures, and the pointer returned
// points into that list.
Result<const plan::Measure*> measureIdArg(const Json& args) {
  auto id = textArg(args, "measureId");
  if (!id.ok()) return Error{id.error()};
  for (const auto& measure : plan::sessionPlan().measures) {
    if (measure.id == id.value()) return &measure;
  }
  return missing("way to know", id.value());
}

Result<std::string> scorecardArg(const Json& args) {
  auto id = textArg(args, "scorecardId");
  // The failed Result already has this function's type, so it is returned as is.
  if (!id.ok()) return id;
  // textArg accepts any text; only an id that plan::isScorecardId knows gets past this line.
  if (plan::isScorecardId(id.value())) return id;
  return Error{"There is no scorecard called " + id.value() + "."};
}

// Left out or null gives an empty set and duplicates collapse. A non-list, or any element that is
// not text, fails the whole argument instead of being skipped.
Result<std::set<std::string>> keepOpenArg(const Json& args) {
  std::set<std::string> out;
  auto found = args.find("keepOpen");
  if (found == args.end() || found->is_null()) return out;
  if (!found->is_array()) return Error{"The argument \"keepOpen\" must be a list of ids."};
  for (const auto& id : *found) {
    if (!id.is_string()) return Error{"The argument \"keepOpen\" must be a list of ids."};
    out.insert(id.get<std::string>());
  }
  return out;
}

Json idsOf(const std::vector<plan::Goal>& goals) {
  Json out = Json::array();
  for (const auto& goal : goals) out.push_back(goal.id);
  return out;
}

// The single JSON shape for a level, shared by the full list and the lookup by name so the two
// always match.
Json levelJson(const scoring::Level& level) {
  return {{"name", level.name},
          {"level", level.level},
          {"word", level.word},
          {"meaning", level.meaning},
          {"lowest", level.lowest}};
}

// ---- levels, kinds, progress -------------------------------------------------------------

Result<Json> levelsList(const Json&) {
  // Levels are listed in the order scoring::levels() gives them.
  Json out = Json::array();
  for (const auto& level : scoring::levels()) out.push_back(levelJson(level));
  return out;
}

Result<Json> levelFor(const Json& args) {
  auto score = numberArg(args, "score");
  if (!score.ok()) return Error{score.error()};
  return Json(scoring::levelFor(score.value()));
}

Result<Json> levelInfo(const Json& args) {
  auto name = textArg(args, "name");
  if (!name.ok()) return Error{name.error()};
  const auto* level = scoring::levelInfo(name.value());
  // An unknown level name is a caller's mistake and gets a sentence, not null.
  if (!level) return Error{"There is no level called " + name.value() + "."};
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
  auto step = wholeNumberArg(args, "step");
  if (!step.ok()) return Error{step.error()};
  // The range is checked before the cast, so only 1 to 5 reach feelingPercent and the value always
  // fits an int; 0 or 6 gets the sentence.
  if (step.value() < 1 || step.value() > 5) return Error{"The argument \"step\" must be 1 to 5."};
  return Json(scoring::feelingPercent(static_cast<int>(step.value())));
}

Result<Json> feelingWord(const Json& args) {
  auto percentage = numberArg(args, "percentage");
  if (!percentage.ok()) return Error{percentage.error()};
  return Json(scoring::feelingWord(percentage.value()));
}

// Progress is worked out for the given value against the draft; neither of them is looked up in
// the plan.
Result<Json> measureProgress(const Json& args) {
  auto measure = measureArg(args);
  if (!measure.ok()) return Error{measure.error()};
  auto value = numberArg(args, "value");
  if (!value.ok()) return Error{value.error()};
  return Json(scoring::measureProgress(measure.value(), value.value()));
}

Result<Json> targetComplete(const Json& args) {
  auto measure = measureArg(args);
  if (!measure.ok()) return Error{measure.error()};
  return Json(scoring::isTargetComplete(measure.value()));
}

// ---- weekly scores -----------------------------------------------------------------------

Result<Json> weekResult(const Json& args) {
  // The way to know is looked up in the session plan but scored against the cache's index. through
  // and goalEnd may each be left out, and they are passed together as the last argument in that
  // order.
  ScoringCache& cache = sessionScoring();
  auto measure = measureIdArg(args);
  if (!measure.ok()) return Error{measure.error()};
  auto week = dateArg(args, "week");
  if (!week.ok()) return Error{week.error()};
  auto through = optionalDateArg(args, "through");
  if (!through.ok()) return Error{through.error()};
  auto goalEnd = optionalDateArg(args, "goalEnd");
  if (!goalEnd.ok()) return Error{goalEnd.error()};
  return scoring::toJson(scoring::weekResult(*measure.value(), cache.index(), week.value(),
                                             {through.value(), goalEnd.value()}));
}

Result<Json> goalWeekScore(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  auto week = dateArg(args, "week");
  if (!week.ok()) return Error{week.error()};
  auto through = optionalDateArg(args, "through");
  if (!through.ok()) return Error{through.error()};
  // Unlike weekResult, only a through date is taken here; the week and goal are required.
  return scoring::toJson(
      scoring::goalWeekScore(cache.index(), *goal.value(), week.value(), through.value()));
}

Result<Json> scorecardWeekScore(const Json& args) {
  auto id = scorecardArg(args);
  if (!id.ok()) return Error{id.error()};
  auto week = dateArg(args, "week");
  if (!week.ok()) return Error{week.error()};
  auto through = optionalDateArg(args, "through");
  if (!through.ok()) return Error{through.error()};
  return scoring::toJson(scoring::scorecardWeekScore(sessionScoring().index(), id.value(),
                                                     week.value(), through.value()));
}

Result<Json> overallWeekScore(const Json& args) {
  auto week = dateArg(args, "week");
  if (!week.ok()) return Error{week.error()};
  auto through = optionalDateArg(args, "through");
  if (!through.ok()) return Error{through.error()};
  return scoring::toJson(
      scoring::overallWeekScore(sessionScoring().index(), week.value(), through.value()));
}

Result<Json> rankedGoals(const Json& args) {
  auto id = scorecardArg(args);
  if (!id.ok()) return Error{id.error()};
  // Ranked goals are drawn from the session plan's goals and answered as ids only, in the order
  // rankedGoals returns them.
  return idsOf(scoring::rankedGoals(plan::sessionPlan().goals, id.value()));
}

Result<Json> alsoCountingGoals(const Json& args) {
  auto id = scorecardArg(args);
  if (!id.ok()) return Error{id.error()};
  // Same shape as rankedGoals: ids only, drawn from the session plan's goals.
  return idsOf(scoring::alsoCountingGoals(plan::sessionPlan().goals, id.value()));
}

// ---- views, pace, balance ----------------------------------------------------------------

Result<Json> goalView(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  return scoring::toJson(*cache.goalView(goal.value()->id));
}

Result<Json> scorecardView(const Json& args) {
  auto id = scorecardArg(args);
  if (!id.ok()) return Error{id.error()};
  return scoring::toJson(sessionScoring().scorecardView(id.value()));
}

Result<Json> measureView(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto measure = measureIdArg(args);
  if (!measure.ok()) return Error{measure.error()};
  // A way to know can be in the plan yet have no view, when it belongs to no goal; that case is an
  // error, not a null view.
  const auto* view = cache.measureView(measure.value()->id);
  if (!view) return Error{"The way to know " + measure.value()->id + " belongs to no goal."};
  return scoring::toJson(*view);
}

// Every goal's view and pace in one crossing, in plan order: reports and the plans page
// draw them all at once.
Result<Json> goalViews(const Json&) {
  ScoringCache& cache = sessionScoring();
  Json out = Json::array();
  for (const auto& goal : cache.index().goals) {
    // Each entry is an object with id, view and pace, one for each goal in the cache's index.
    out.push_back({{"id", goal.id},
                   {"view", scoring::toJson(*cache.goalView(goal.id))},
                   {"pace", scoring::toJson(*cache.pace(goal.id))}});
  }
  return out;
}

// The views of one goal's ways to know, in plan order, for the goal page.
Result<Json> measureViews(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  Json out = Json::array();
  // Only the ways to know that the index files under this goal are listed; an unknown goal has
  // already failed in goalArg.
  for (const auto& measure : cache.index().measuresOf(goal.value()->id)) {
    out.push_back({{"id", measure.id}, {"view", scoring::toJson(*cache.measureView(measure.id))}});
  }
  return out;
}

Result<Json> balance(const Json&) {
  ScoringCache& cache = sessionScoring();
  // The scorecard views are copied into a vector for the balance functions.
  const auto views = cache.scorecardViews();
  const std::vector<scoring::ScoreView> list(views.begin(), views.end());
  // All four keys start as null, so a caller finds null rather than a missing key when a figure
  // cannot be computed.
  Json out = {{"spread", nullptr}, {"highest", nullptr}, {"lowest", nullptr}, {"gap", nullptr}};
  if (auto spread = scoring::balanceSpread(list)) out["spread"] = *spread;
  // balancePair answers positions, which are turned into scorecard ids through scorecardOrder;
  // e.g. highest 0 and lowest 2 name the first and third scorecards in that order.
  if (auto pair = scoring::balancePair(list)) {
    out["highest"] = scoring::scorecardOrder()[pair->highest];
    out["lowest"] = scoring::scorecardOrder()[pair->lowest];
    out["gap"] = pair->gap;
  }
  return out;
}

Result<Json> paceOf(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  return scoring::toJson(*cache.pace(goal.value()->id));
}

Result<Json> isEnded(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  // Ending is judged against the cache's today, not against a date from the request.
  return Json(scoring::isEnded(*goal.value(), cache.today()));
}

Result<Json> scoreChange(const Json& args) {
  auto a = numberArg(args, "a");
  if (!a.ok()) return Error{a.error()};
  auto b = numberArg(args, "b");
  if (!b.ok()) return Error{b.error()};
  // Both numbers are required and are passed as a then b.
  return Json(scoring::scoreChange(a.value(), b.value()));
}

Result<Json> paceWords(const Json& args) {
  auto pace = objectArg(args, "pace");
  if (!pace.ok()) return Error{pace.error()};
  // The pace comes from the request, decoded by paceFromJson, and is not recomputed from the plan.
  return Json(scoring::paceWords(scoring::paceFromJson(pace.value())));
}

Result<Json> daysLeftWords(const Json& args) {
  auto days = wholeNumberArg(args, "daysLeft");
  if (!days.ok()) return Error{days.error()};
  auto ended = flagArg(args, "ended");
  if (!ended.ok()) return Error{ended.error()};
  // Both daysLeft and ended are required; ended is read with flagArg.
  return Json(scoring::daysLeftWords(static_cast<int>(days.value()), ended.value()));
}

// ---- words -------------------------------------------------------------------------------

Result<Json> scoreText(const Json& args) {
  auto score = optionalNumberArg(args, "score");
  if (!score.ok()) return Error{score.error()};
  // A null or missing score reaches scoreText as an empty optional, leaving it to word the missing
  // case.
  return Json(scoring::scoreText(score.value()));
}

Result<Json> formatNumber(const Json& args) {
  auto n = numberArg(args, "n");
  if (!n.ok()) return Error{n.error()};
  return Json(scoring::formatNumber(n.value()));
}

// Wraps any callable that takes a number and a unit into a Method that reads the arguments n and
// unit; the callable is copied into the returned lambda.
template <class F>
Method numberAndUnit(F f) {
  return [f](const Json& args) -> Result<Json> {
    auto n = numberArg(args, "n");
    if (!n.ok()) return Error{n.error()};
    auto unit = textArg(args, "unit");
    if (!unit.ok()) return Error{unit.error()};
    return Json(f(n.value(), unit.value()));
  };
}

Result<Json> isDollarUnit(const Json& args) {
  auto unit = textArg(args, "unit");
  if (!unit.ok()) return Error{unit.error()};
  return Json(scoring::isDollarUnit(unit.value()));
}

Result<Json> countWords(const Json& args) {
  auto n = numberArg(args, "n");
  if (!n.ok()) return Error{n.error()};
  auto word = textArg(args, "word");
  if (!word.ok()) return Error{word.error()};
  auto plural = optionalTextArg(args, "plural");
  if (!plural.ok()) return Error{plural.error()};
  // A view is made only when plural was given; it points into the local Result, which lives until
  // countWords returns.
  std::optional<std::string_view> pluralView;
  if (plural.value()) pluralView = *plural.value();
  return Json(scoring::countWords(n.value(), word.value(), pluralView));
}

Result<Json> targetWords(const Json& args) {
  auto measure = measureArg(args);
  if (!measure.ok()) return Error{measure.error()};
  auto endDate = optionalDateArg(args, "endDate");
  if (!endDate.ok()) return Error{endDate.error()};
  // endDate may be left out; the way to know is the draft form taken from the request.
  return Json(scoring::targetWords(measure.value(), endDate.value()));
}

Result<Json> valueWords(const Json& args) {
  auto measure = measureArg(args);
  if (!measure.ok()) return Error{measure.error()};
  auto value = optionalNumberArg(args, "value");
  if (!value.ok()) return Error{value.error()};
  // value may be null or left out, and reaches valueWords as an empty optional.
  return Json(scoring::valueWords(measure.value(), value.value()));
}

Result<Json> thisWeekWords(const Json& args) {
  auto measure = measureArg(args);
  if (!measure.ok()) return Error{measure.error()};
  auto result = objectArg(args, "result");
  if (!result.ok()) return Error{result.error()};
  // The week result comes from the request, decoded by weekResultFromJson, and is not computed
  // here.
  return Json(scoring::thisWeekWords(measure.value(), scoring::weekResultFromJson(result.value())));
}

// ---- points ------------------------------------------------------------------------------

Result<Json> latestPoints(const Json& args) {
  auto n = wholeNumberArg(args, "n");
  if (!n.ok()) return Error{n.error()};
  // A negative n is refused before the cast, since a negative value cast to size_t would wrap to a
  // huge count; zero passes.
  if (n.value() < 0) return Error{"The argument \"n\" must not be negative."};
  Json out = Json::array();
  for (const auto& entry :
       scoring::latestPoints(plan::sessionPlan(), static_cast<std::size_t>(n.value()))) {
    out.push_back(plan::toJson(entry));
  }
  return out;
}

// ---- due, streaks, urgency ---------------------------------------------------------------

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
  auto measure = measureIdArg(args);
  if (!measure.ok()) return Error{measure.error()};
  // A way to know whose goal is not in the index is simply not due: the answer is false, not an
  // error.
  const plan::Goal* goal = cache.index().goal(measure.value()->goalId);
  if (!goal) return Json(false);
  return Json(scoring::isCheckInDue(cache.index(), *measure.value(), *goal, cache.today()));
}

Result<Json> isHabitDoneNow(const Json& args) {
  auto id = textArg(args, "actionId");
  if (!id.ok()) return Error{id.error()};
  for (const auto& action : plan::sessionPlan().actions) {
    if (action.id == id.value()) {
      // This uses the calendar date from dates::todayDate(), not the cache's today that the other
      // date-dependent handlers use.
      return Json(scoring::isHabitDoneNow(action, dates::todayDate()));
    }
  }
  return missing("Me Action", id.value());
}

Result<Json> weekStreak(const Json& args) {
  ScoringCache& cache = sessionScoring();
  auto goal = goalArg(cache, args);
  if (!goal.ok()) return Error{goal.error()};
  // Without a limit argument, 26 weeks are used; a given limit must be 0 to 520, which also keeps
  // the cast to int in range.
  long long limit = 26;
  if (args.contains("limit")) {
    auto given = wholeNumberArg(args, "limit");
    if (!given.ok()) return Error{given.error()};
    if (given.value() < 0 || given.value() > 520) {
      return Error{"The argument \"limit\" must be between 0 and 520."};
    }
    limit = given.value();
  }
  return Json(
      scoring::weekStreak(cache.index(), *goal.value(), cache.today(), static_cast<int>(limit)));
}

Result<Json> urgencyReasons(const Json&) {
  Json out = Json::array();
  for (const auto& reason : scoring::urgencyReasons()) {
    // Each urgency reason is listed with its label, in the order scoring::urgencyReasons() gives
    // them.
    out.push_back({{"reason", reason.reason}, {"label", reason.label}});
  }
  return out;
}

Result<Json> rankMeDos(const Json& args) {
  // keepOpen is checked before the session's scoring is fetched, so a bad list fails first.
  auto keepOpen = keepOpenArg(args);
  if (!keepOpen.ok()) return Error{keepOpen.error()};
  ScoringCache& cache = sessionScoring();
  // The Me Dos are copied, so marking the kept-open ones not done changes only this ranking; ids
  // in keepOpen that match no Me Do are ignored.
  std::vector<plan::MeDo> meDos = plan::sessionPlan().meDos;
  for (auto& meDo : meDos) {
    if (keepOpen.value().count(meDo.id)) meDo.done = false;
  }
  Json out = Json::array();
  // The ranking also receives the goals behindGoals finds in the cache, and the cache's today.
  for (const auto& entry : scoring::rankMeDos(meDos, scoring::behindGoals(cache), cache.today())) {
    out.push_back(scoring::toJson(entry));
  }
  return out;
}

Result<Json> home(const Json& args) {
  auto keepOpen = keepOpenArg(args);
  // keepOpen is parsed the same way as in rankMeDos, and the set is handed to homeJson with the
  // cache and the plan.
  if (!keepOpen.ok()) return Error{keepOpen.error()};
  return scoring::homeJson(sessionScoring(), plan::sessionPlan(), keepOpen.value());
}

}  // namespace

Status registerScoringMethods(Registry& registry) {
  // Names and methods are listed in one table and added in this order.
  const std::pair<const char*, Method> table[] = {
      {"scoring.levels", levelsList},
      {"scoring.levelFor", levelFor},
      {"scoring.levelInfo", levelInfo},
      {"scoring.kinds", kindsList},
      {"scoring.feelingPercent", feelingPercent},
      {"scoring.feelingWord", feelingWord},
      {"scoring.measureProgress", measureProgress},
      {"scoring.isTargetComplete", targetComplete},
      {"scoring.weekResult", weekResult},
      {"scoring.goalWeekScore", goalWeekScore},
      {"scoring.scorecardWeekScore", scorecardWeekScore},
      {"scoring.overallWeekScore", overallWeekScore},
      {"scoring.rankedGoals", rankedGoals},
      {"scoring.alsoCountingGoals", alsoCountingGoals},
      {"scoring.goalView", goalView},
      {"scoring.scorecardView", scorecardView},
      {"scoring.overallView",
       [](const Json&) -> Result<Json> { return scoring::toJson(sessionScoring().overallView()); }},
      {"scoring.measureView", measureView},
      {"scoring.goalViews", goalViews},
      {"scoring.measureViews", measureViews},
      {"scoring.balanceSpread", balance},
      {"scoring.paceOf", paceOf},
      {"scoring.isEnded", isEnded},
      {"scoring.scoreChange", scoreChange},
      {"scoring.paceWords", paceWords},
      {"scoring.daysLeftWords", daysLeftWords},
      {"scoring.scoreText", scoreText},
      {"scoring.formatNumber", formatNumber},
      {"scoring.formatAmount",
       numberAndUnit([](double n, const std::string& u) { return scoring::formatAmount(n, u); })},
      {"scoring.singularUnit",
       numberAndUnit([](double n, const std::string& u) { return scoring::singularUnit(n, u); })},
      {"scoring.isDollarUnit", isDollarUnit},
      {"scoring.countWords", countWords},
      {"scoring.targetWords", targetWords},
      {"scoring.valueWords", valueWords},
      {"scoring.thisWeekWords", thisWeekWords},
      {"scoring.pointsTotal",
       [](const Json&) -> Result<Json> { return Json(plan::pointsTotal(plan::sessionPlan())); }},
      {"scoring.latestPoints", latestPoints},
      {"scoring.rhythms", rhythmsList},
      {"scoring.isCheckInDue", isCheckInDue},
      {"scoring.dueMeasures",
       [](const Json&) -> Result<Json> { return Json(scoring::dueMeasureIds(sessionScoring())); }},
      {"scoring.isHabitDoneNow", isHabitDoneNow},
      {"scoring.dayStreak",
       [](const Json&) -> Result<Json> {
         // The day streak takes no arguments; it reads the cache's index and today.
         ScoringCache& cache = sessionScoring();
         return Json(scoring::dayStreak(cache.index(), cache.today()));
       }},
      {"scoring.weekStreak", weekStreak},
      {"scoring.urgencyReasons", urgencyReasons},
      {"scoring.rankMeDos", rankMeDos},
      {"scoring.home", home},
  };
  // The first add that fails stops the loop and its status is returned; methods added before it
  // stay registered.
  for (const auto& [name, method] : table) {
    if (auto status = registry.add(name, method); !status.ok()) return status;
  }
  return {};
}

}  // namespace tovrika::api
