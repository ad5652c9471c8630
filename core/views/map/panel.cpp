#include "views/map/panel.h"

#include "plan/scorecards.h"
#include "views/goal/connections.h"

namespace tovrika::views::map {

nlohmann::json mapPanelJson(const plan::Plan& plan, const plan::Goal& goal) {
  // The goal page asks the same questions of a goal; the map's panel keeps its answers.
  nlohmann::json panel = goal::connectionsJson(plan, goal);
  std::string lead = plan::effectiveScorecard(plan.scorecards, goal.scorecardId).name;
  if (!goal.area.empty()) lead += ", " + goal.area;
  panel["lead"] = lead + ". ";
  return panel;
}

}  // namespace tovrika::views::map
