/*
 * Builds the hero block of a scorecard page: a lead sentence, up to two picked goals, and a flag
 * asking to adjust. heroJson keeps only ranked goals with a completed score and passes them in
 * rank order to picksFor. It then adds the meaning or replaces the text based on the scorecard's
 * own view. The adjust flag is set when the scorecard's completed level is "off" or when any
 * ranked goal's pace is "behind".
 */
#include "views/scorecard/hero.h"

#include "scoring/levels.h"
#include "scoring/scoring_json.h"

namespace tovrika::views::scorecard {
namespace {

using Json = nlohmann::json;

constexpr const char* kGoingBest = "Going best";
constexpr const char* kNeedsAttention = "Needs the most attention";
constexpr const char* kOneSmallChange = "One small change is enough to start.";

// Good or better means the level number is at least 4; a level without level info counts as not
// good.
bool goodOrBetter(double score) {
  const scoring::Level* level = scoring::levelInfo(scoring::levelFor(score));
  return level != nullptr && level->level >= 4;
}

}  // namespace

Picks picksFor(const std::vector<ScoredGoal>& scored) {
  // With no completed score there is a prompt and no pick. With one score there is only a
  // sentence, since the best and the worst would be the same goal.
  if (scored.empty()) return {"Check in to see what is working here.", {}};
  if (scored.size() == 1) {
    return {goodOrBetter(scored[0].score) ? "Your goal here is Good or better." : kOneSmallChange,
            {}};
  }
  // Strictly better only, so the goal with the better rank keeps a tie.
  const ScoredGoal* highest = &scored[0];
  const ScoredGoal* lowest = &scored[0];
  bool allGood = true;
  for (const auto& goal : scored) {
    if (goal.score > highest->score) highest = &goal;
    if (goal.score < lowest->score) lowest = &goal;
    allGood = allGood && goodOrBetter(goal.score);
  }
  // With two or more scores there are three cases. If all are good, there is a lead and only
  // "Going best". If the best is good but not all are, both picks appear with no lead. If even the
  // best is not good, the lead is kOneSmallChange with only "Needs the most attention".
  if (allGood) return {"Every goal here is Good or better.", {{kGoingBest, highest->id}}};
  if (goodOrBetter(highest->score)) {
    return {std::nullopt, {{kGoingBest, highest->id}, {kNeedsAttention, lowest->id}}};
  }
  return {kOneSmallChange, {{kNeedsAttention, lowest->id}}};
}

Json heroJson(scoring::ScoringCache& cache, const std::vector<plan::Goal>& ranked,
              const scoring::ScoreView& view) {
  std::vector<ScoredGoal> scored;
  bool anyBehind = false;
  for (const auto& goal : ranked) {
    const scoring::ScoreView& goalView = *cache.goalView(goal.id);
    // Provisional goals are left out of the picks but can still set anyBehind.
    if (!goalView.provisional && goalView.score) {
      scored.push_back({goal.id, goal.name, *goalView.score});
    }
    anyBehind = anyBehind || cache.pace(goal.id)->status == "behind";
  }
  const Picks picks = picksFor(scored);

  Json meaning = nullptr;
  Json text = picks.lead ? Json(*picks.lead) : Json(nullptr);
  const bool completed = view.score && !view.provisional;
  // A completed week adds the level's meaning and keeps the lead; a provisional week replaces the
  // lead; with no score, only the lead remains.
  if (completed) {
    meaning = std::string(scoring::levelInfo(scoring::levelFor(*view.score))->meaning) + ".";
  } else if (view.provisional) {
    text = "The first week is still in progress. A face appears once the week is complete.";
  }

  Json pickList = Json::array();
  for (const auto& pick : picks.picks) {
    // A pick whose goal the index does not hold gets an empty name.
    const plan::Goal* goal = cache.index().goal(pick.goalId);
    pickList.push_back({{"label", pick.label},
                        {"goalId", pick.goalId},
                        {"name", goal ? goal->name : ""},
                        {"view", scoring::toJson(*cache.goalView(pick.goalId))}});
  }
  // offCourse needs a completed week, so a provisional score never sets it.
  const bool offCourse = completed && std::string(scoring::levelFor(*view.score)) == "off";
  return {{"meaning", std::move(meaning)},
          {"text", std::move(text)},
          {"picks", std::move(pickList)},
          {"adjust", offCourse || anyBehind}};
}

}  // namespace tovrika::views::scorecard
