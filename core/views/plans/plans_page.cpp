/*
 * Builds the plans page as JSON, with one tile for each scorecard in the order scorecardOrder
 * gives. Each tile reads the scorecard's effective settings, plus its ranked goals and score view
 * from the scoring cache. It lists up to kTopGoals of the ranked goals, each with its badge.
 * Empty-state texts are set only when no goal ranks in the scorecard. The phone text also depends
 * on whether goals of other scorecards count there.
 */
#include "views/plans/plans_page.h"

#include <algorithm>

#include "plan/actions/goal_rules.h"
#include "plan/scorecards.h"
#include "scoring/scoring_json.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"
#include "views/plans/goal_badge.h"

namespace tovrika::views::plans {

using Json = nlohmann::json;

// A goal matches if the scorecard is its home or appears in its alsoIn list; its state is not
// looked at.
bool hasAnyGoal(const plan::Plan& plan, const std::string& scorecardId) {
  return std::any_of(plan.goals.begin(), plan.goals.end(), [&](const plan::Goal& goal) {
    return goal.scorecardId == scorecardId ||
           std::find(goal.alsoIn.begin(), goal.alsoIn.end(), scorecardId) != goal.alsoIn.end();
  });
}

Json plansScorecardJson(scoring::ScoringCache& cache, const plan::Plan& plan,
                        const std::string& scorecardId) {
  const plan::EffectiveScorecard scorecard = plan::effectiveScorecard(plan.scorecards, scorecardId);
  const scoring::ScoringIndex& index = cache.index();
  // The ranked and also-counting goals come from the cache's index, while hasAnyGoal and
  // activeGoalsIn read the plan itself.
  const std::vector<plan::Goal> ranked = scoring::rankedGoals(index.goals, scorecardId);
  const bool alsoCounting = !scoring::alsoCountingGoals(index.goals, scorecardId).empty();
  const bool anyGoal = hasAnyGoal(plan, scorecardId);

  Json top = Json::array();
  // Positions start at 1; with five ranked goals, only rows 1 to 3 are emitted.
  for (std::size_t i = 0; i < ranked.size() && i < kTopGoals; ++i) {
    top.push_back(goalRowJson(cache, ranked[i], static_cast<int>(i) + 1));
  }

  // The phone tells a scorecard nothing has reached yet from one whose goals all live elsewhere.
  Json emptyDesk = nullptr, emptyPhone = nullptr;
  if (ranked.empty()) {
    emptyDesk = "No active goals here yet. Add one and this gauge comes to life.";
    emptyPhone = alsoCounting ? "No active goals here yet. Add one and the gauge comes to life."
                              : "Nothing here yet. Set it up with a first goal.";
  }

  const scoring::ScoreView& view = cache.scorecardView(scorecardId);
  const std::string scoreText = scoring::scoreText(view.score);
  const std::string word = viewWord(view);
  const int active = plan::activeGoalsIn(plan, scorecardId);
  const std::string& name = scorecard.name;
  return {
      {"id", scorecard.id},
      {"name", name},
      {"businessName", plan.settings.businessTerms ? Json(scorecard.businessName) : Json(nullptr)},
      {"question", scorecard.question},
      {"areas", scorecard.areas},
      {"view", scoring::toJson(view)},
      {"scoreText", scoreText},
      {"face", viewFace(view)},
      {"word", word},
      {"activeCount", active},
      {"activeText",
       std::to_string(active) + " of " + std::to_string(plan::kMostActiveGoals) + " goals active"},
      {"topGoals", std::move(top)},
      {"hasAnyGoal", anyGoal},
      {"emptyDesk", emptyDesk},
      {"emptyPhone", emptyPhone},
      {"openLabel", "Open " + name},
      {"headLabel", "Open " + name + ": " + scoreText + ", " + word},
      {"addLabel", "Add a goal in " + name},
      {"setUpLabel", "Set up " + name}};
}

Json plansPageJson(scoring::ScoringCache& cache, const plan::Plan& plan) {
  Json scorecards = Json::array();
  for (const char* id : scoring::scorecardOrder()) {
    scorecards.push_back(plansScorecardJson(cache, plan, id));
  }
  return {{"scorecards", std::move(scorecards)}};
}

}  // namespace tovrika::views::plans
