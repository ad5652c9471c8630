/*
 * Builds the connections section of a goal page. It lists chips for the other active goals this
 * goal can help, the active goals whose helps list names this goal, and its group-plan link. It
 * only reads the plan; a pressed chip's next list is what gets stored.
 */
#include "views/goal/connections.h"

#include <algorithm>

namespace tovrika::views::goal {
namespace {

using Json = nlohmann::json;

// A goal without a helps list helps no one.
bool connectionsHelps(const plan::Goal& goal, const std::string& otherId) {
  return goal.helps &&
         std::find(goal.helps->begin(), goal.helps->end(), otherId) != goal.helps->end();
}

}  // namespace

Json connectionsJson(const plan::Plan& plan, const plan::Goal& goal) {
  std::vector<const plan::Goal*> others;
  for (const auto& other : plan.goals) {
    if (other.id != goal.id && other.state == "active") others.push_back(&other);
  }

  // Pressing a chip sets the whole list at once, so each chip carries the list it would leave.
  const std::vector<std::string> current = goal.helps.value_or(std::vector<std::string>{});
  Json chips = Json::array();
  if (goal.state == "active") {
    for (const auto* other : others) {
      const bool pressed = connectionsHelps(goal, other->id);
      std::vector<std::string> next;
      // The chip toggles its goal. The list keeps every other id and adds this one only when it
      // was not pressed. With helps [a, b], chip b leaves [a] and chip c leaves [a, b, c].
      for (const auto& id : current) {
        if (id != other->id) next.push_back(id);
      }
      if (!pressed) next.push_back(other->id);
      chips.push_back({{"id", other->id},
                       {"scorecardId", other->scorecardId},
                       {"name", other->name},
                       {"pressed", pressed},
                       {"next", next}});
    }
  }
  Json message = nullptr;
  // A goal that is not active gets this message even when it has no other goals to point at.
  if (goal.state != "active") {
    message = "Make this goal active to draw its arrows.";
  } else if (others.empty()) {
    message = "Add another goal to draw an arrow.";
  }

  Json helpedBy = Json::array();
  // This is built whatever the goal's state, and only active goals are looked at as helpers.
  for (const auto* other : others) {
    if (connectionsHelps(*other, goal.id)) {
      helpedBy.push_back(
          {{"id", other->id}, {"scorecardId", other->scorecardId}, {"name", other->name}});
    }
  }

  Json supports = nullptr;
  if (goal.supports) {
    supports = {{"weName", goal.supports->weName}, {"goalName", goal.supports->goalName}};
  }
  return {{"message", message},
          {"chipsLabel", "Goals that " + goal.name + " helps"},
          {"helps", std::move(chips)},
          {"helpedBy", std::move(helpedBy)},
          {"supports", std::move(supports)}};
}

}  // namespace tovrika::views::goal
