/*
 * Builds the map page's JSON: the mission, the four layers with their goal ids, one node per
 * active goal, and the help links. mapPageJson first collects the active goals layer by layer. It
 * then works out each goal's active helps once and uses them both for the links and, reversed, for
 * each node's helpedBy. Each node takes its score from the cache's goal view and its side panel
 * from mapPanelJson.
 */
#include "views/map/map_page.h"

#include "plan/scorecards.h"
#include "scoring/levels.h"
#include "scoring/week_scores.h"
#include "scoring/words.h"
#include "support/text.h"
#include "views/map/layers.h"
#include "views/map/panel.h"

namespace tovrika::views::map {
namespace {

using Json = nlohmann::json;

Json mapMissionJson(const plan::Profile& profile) {
  const std::string mission = text::trim(profile.mission);
  if (mission.empty()) {
    return {{"set", false},
            {"text",
             "Write your mission in Getting Started and it sits here, on top of "
             "everything."}};
  }
  return {{"set", true}, {"text", mission}};
}

Json mapNodeJson(scoring::ScoringCache& cache, const plan::Plan& plan, const plan::Goal& goal,
                 const std::vector<plan::Goal>& active, const std::vector<std::string>& helpedBy) {
  // The view is dereferenced without a check, so this expects the cache to hold a view for every
  // active goal.
  const scoring::ScoreView& view = *cache.goalView(goal.id);
  const std::string scoreWords = scoring::scoreText(view.score);
  // spoken starts with a comma and adds the score words, then ", supports We: Goal" when the goal
  // has a supports link.
  std::string spoken = ", " + scoreWords;
  Json supports = nullptr;
  if (goal.supports) {
    const std::string link = goal.supports->weName + ": " + goal.supports->goalName;
    spoken += ", supports " + link;
    supports = {
        {"weName", goal.supports->weName}, {"goalName", goal.supports->goalName}, {"text", link}};
  }
  return {{"id", goal.id},
          {"name", goal.name},
          {"scorecardId", goal.scorecardId},
          {"area", goal.area.empty() ? Json(nullptr) : Json(goal.area)},
          {"face", view.score ? scoring::levelFor(*view.score) : "none"},
          {"score", view.score ? Json(*view.score) : Json(nullptr)},
          {"scoreText", scoreWords},
          {"spoken", spoken},
          {"supports", std::move(supports)},
          {"helps", activeHelps(goal, active)},
          {"helpedBy", helpedBy},
          {"panel", mapPanelJson(plan, goal)}};
}

}  // namespace

Json mapPageJson(scoring::ScoringCache& cache, const plan::Plan& plan) {
  const scoring::ScoringIndex& index = cache.index();
  // Every active goal in the map's order: layer by layer from the top, by rank within one.
  std::vector<plan::Goal> active;
  Json layers = Json::array();
  // The order of mapLayers sets both the layers array and the order of active, and so the order of
  // nodes and links.
  for (const auto& layer : mapLayers()) {
    const std::string name = plan::effectiveScorecard(plan.scorecards, layer.scorecardId).name;
    Json ids = Json::array();
    // Goals are moved into active, which owns its copies, so the later loops can hold pointers and
    // indexes into it.
    for (auto& goal : scoring::rankedGoals(index.goals, layer.scorecardId)) {
      ids.push_back(goal.id);
      active.push_back(std::move(goal));
    }
    layers.push_back({{"scorecardId", layer.scorecardId},
                      {"name", name},
                      {"words", layer.words},
                      {"goals", std::move(ids)},
                      {"add", "Add a goal to " + name},
                      {"none", "No goal in " + name + " yet"}});
  }

  Json links = Json::array();
  std::vector<std::vector<std::string>> helps;
  for (const auto& goal : active) {
    // helps is parallel to active: helps[j] belongs to active[j].
    helps.push_back(activeHelps(goal, active));
    for (const auto& to : helps.back()) links.push_back({{"from", goal.id}, {"to", to}});
  }

  Json nodes = Json::array();
  // For each goal, every other goal's helps are scanned to find the goals that help it, in map
  // order. If A and B both help C, C's helpedBy is [A, B].
  for (std::size_t i = 0; i < active.size(); ++i) {
    std::vector<std::string> helpedBy;
    for (std::size_t j = 0; j < active.size(); ++j) {
      for (const auto& to : helps[j]) {
        if (to == active[i].id) helpedBy.push_back(active[j].id);
      }
    }
    nodes.push_back(mapNodeJson(cache, plan, active[i], active, helpedBy));
  }

  // empty is true only when no layer has any goal.
  return {{"empty", active.empty()},
          {"mission", mapMissionJson(plan.profile)},
          {"layers", std::move(layers)},
          {"nodes", std::move(nodes)},
          {"links", std::move(links)}};
}

}  // namespace tovrika::views::map
