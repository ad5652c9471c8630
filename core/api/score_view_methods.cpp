#include "api/methods.h"
#include "api/scoring_args.h"
#include "scoring/balance.h"
#include "scoring/chart.h"
#include "scoring/scoring_json.h"
#include "scoring/week_scores.h"
#include "support/args.h"

// The score views of a way to know, a goal, a scorecard and the whole plan, and the balance
// between the scorecards.
namespace tovrika::api {
using namespace tovrika::args;
using namespace scoring_args;
namespace {

using scoring::ScoringCache;
using scoring::sessionScoring;

Result<Json> goalView(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  return scoring::toJson(*cache.goalView(goal->id));
}

Result<Json> scorecardView(const Json& args) {
  ASSIGN_OR_RETURN(std::string id, scorecardArg(args));
  return scoring::toJson(sessionScoring().scorecardView(id));
}

Result<Json> overallView(const Json&) {
  return scoring::toJson(sessionScoring().overallView());
}

Result<Json> measureView(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Measure* measure, measureIdArg(args));
  const auto* view = cache.measureView(measure->id);
  if (!view) return Error{"The way to know " + measure->id + " belongs to no goal."};
  return scoring::toJson(*view);
}

// Every goal's view and pace in one crossing, in plan order: reports and the plans page
// draw them all at once.
Result<Json> goalViews(const Json&) {
  ScoringCache& cache = sessionScoring();
  Json out = Json::array();
  for (const auto& goal : cache.index().goals) {
    out.push_back({{"id", goal.id},
                   {"view", scoring::toJson(*cache.goalView(goal.id))},
                   {"pace", scoring::toJson(*cache.pace(goal.id))}});
  }
  return out;
}

// The views of one goal's ways to know, in plan order, for the goal page.
Result<Json> measureViews(const Json& args) {
  ScoringCache& cache = sessionScoring();
  ASSIGN_OR_RETURN(const plan::Goal* goal, goalArg(cache, args));
  Json out = Json::array();
  for (const auto& measure : cache.index().measuresOf(goal->id)) {
    out.push_back({{"id", measure.id}, {"view", scoring::toJson(*cache.measureView(measure.id))}});
  }
  return out;
}

Result<Json> balance(const Json&) {
  ScoringCache& cache = sessionScoring();
  const auto views = cache.scorecardViews();
  const std::vector<scoring::ScoreView> list(views.begin(), views.end());
  Json out = {{"spread", nullptr}, {"highest", nullptr}, {"lowest", nullptr}, {"gap", nullptr}};
  if (auto spread = scoring::balanceSpread(list)) out["spread"] = *spread;
  if (auto pair = scoring::balancePair(list)) {
    out["highest"] = scoring::scorecardOrder()[pair->highest];
    out["lowest"] = scoring::scorecardOrder()[pair->lowest];
    out["gap"] = pair->gap;
  }
  return out;
}

// Lists of weekly scores, null for a week without one.
Result<Json> chartLowerBound(const Json& args) {
  auto found = args.find("series");
  const std::string sentence = "The argument \"series\" must be a list of lists of scores.";
  if (found == args.end() || !found->is_array()) return Error{sentence};
  std::vector<std::vector<scoring::Score>> series;
  for (const auto& list : *found) {
    if (!list.is_array()) return Error{sentence};
    auto& scores = series.emplace_back();
    for (const auto& score : list) {
      if (!score.is_null() && !score.is_number()) return Error{sentence};
      scores.push_back(score.is_null() ? scoring::Score{} : scoring::Score{score.get<double>()});
    }
  }
  return Json(scoring::chartLowerBound(series));
}

}  // namespace

Status registerScoreViewMethods(Registry& registry) {
  return registry.addAll({
      {"scoring.goalView", goalView},
      {"scoring.scorecardView", scorecardView},
      {"scoring.overallView", overallView},
      {"scoring.measureView", measureView},
      {"scoring.goalViews", goalViews},
      {"scoring.measureViews", measureViews},
      {"scoring.balanceSpread", balance},
      {"scoring.chartLowerBound", chartLowerBound},
  });
}

}  // namespace tovrika::api
