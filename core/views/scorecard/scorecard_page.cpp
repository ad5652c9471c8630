/*
 * Assembles the full scorecard page as JSON from the view helpers of this directory. It returns
 * null for an id that is not a scorecard. Otherwise it always sends the header, Later and Done
 * sections, and stops with an empty-state block when no goal ranks or counts here. With goals, it
 * adds the hero, key numbers, ranked and also-counting rows, and both charts, all read from the
 * same cache and score view.
 */
#include "views/scorecard/scorecard_page.h"

#include "plan/actions/goal_rules.h"
#include "plan/scorecards.h"
#include "scoring/scoring_json.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"
#include "views/scorecard/charts.h"
#include "views/scorecard/goal_rows.h"
#include "views/scorecard/hero.h"
#include "views/scorecard/key_numbers.h"

namespace tovrika::views::scorecard {

using Json = nlohmann::json;

Json scorecardPageJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                       const std::string& scorecardId) {
  // An id that is not a scorecard yields a null page, so callers must handle null.
  if (!plan::isScorecardId(scorecardId)) return nullptr;
  const plan::EffectiveScorecard scorecard = plan::effectiveScorecard(plan.scorecards, scorecardId);
  const std::vector<plan::Goal> ranked = scoring::rankedGoals(cache.index().goals, scorecardId);
  const std::vector<plan::Goal> also = scoring::alsoCountingGoals(cache.index().goals, scorecardId);
  const scoring::ScoreView& view = cache.scorecardView(scorecardId);
  const int active = plan::activeGoalsIn(plan, scorecardId);
  // Goals from other scorecards alone are enough for the full page; ranked.none then explains why
  // the ranked list is empty.
  const bool hasGoals = !ranked.empty() || !also.empty();
  const std::string activeText = std::to_string(active) + " of 6 active";

  Json out = {
      {"id", scorecard.id},
      {"name", scorecard.name},
      {"businessName", plan.settings.businessTerms ? Json(scorecard.businessName) : Json(nullptr)},
      {"question", scorecard.question},
      {"hasGoals", hasGoals},
      {"activeText", activeText},
      {"later", laterJson(cache, plan, scorecardId, active)},
      {"done", doneJson(cache, plan, scorecardId)}};
  if (!hasGoals) {
    out["empty"] = {{"title", "Nothing to score here yet"},
                    {"text",
                     "Pick a goal, give it a way to know how it is going, and this "
                     "scorecard comes to life."},
                    {"button", "Add your first goal in " + scorecard.name}};
    return out;
  }
  // empty is set to null so that the key is present in both shapes of the page.
  out["empty"] = nullptr;
  out["view"] = scoring::toJson(view);
  out["scoreText"] = scoring::scoreText(view.score);
  out["hero"] = heroJson(cache, ranked, view);
  out["keyNumbers"] = keyNumbersJson(cache, plan, scorecardId, ranked, view);
  out["ranked"] = {
      {"none", ranked.empty() ? Json("No goal lives in " + scorecard.name +
                                     " yet. The goals below count here from another scorecard.")
                              : Json(nullptr)},
      {"addFirst", "Add your first goal in " + scorecard.name},
      {"rows", rankedRowsJson(cache, plan, ranked)}};
  out["also"] = alsoRowsJson(cache, plan, also);
  out["periods"] = periodsJson(scorecard, view);
  out["effort"] = effortJson(cache, plan, scorecard);
  return out;
}

}  // namespace tovrika::views::scorecard
