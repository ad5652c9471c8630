#include <array>
#include <string_view>

#include "plan/check.h"

namespace tovrika::plan {
namespace {

using Json = nlohmann::json;

// Where earlier versions of Getting Started kept the person's goal lines.
constexpr std::array<std::string_view, 8> kGoalLineKeys = {
    "short-1", "short-2", "short-3", "short-4", "long-1", "long-2", "long-3", "long-4"};

// Answers to a questionnaire that is no longer asked.
bool isOldPersonalityKey(std::string_view key) {
  return key.substr(0, 2) == "p-";
}

const Json* recordField(const Json& plan, std::string_view key) {
  auto found = plan.find(key);
  return found != plan.end() && found->is_object() ? &*found : nullptr;
}

bool hasOldPersonality(const Json& plan) {
  const Json* personality = recordField(plan, "personality");
  if (personality == nullptr) return false;
  for (auto it = personality->begin(); it != personality->end(); ++it) {
    if (isOldPersonalityKey(it.key())) return true;
  }
  return false;
}

bool hasOldGoalLines(const Json& plan) {
  const Json* reflection = recordField(plan, "reflection");
  if (reflection == nullptr) return false;
  for (auto key : kGoalLineKeys) {
    if (reflection->contains(key)) return true;
  }
  return false;
}

void dropOldPersonality(Json& personality) {
  for (auto it = personality.begin(); it != personality.end();) {
    it = isOldPersonalityKey(it.key()) ? personality.erase(it) : std::next(it);
  }
}

void moveGoalLines(Json& plan) {
  Json& reflection = plan["reflection"];
  for (auto key : kGoalLineKeys) {
    auto found = reflection.find(key);
    if (found == reflection.end()) continue;
    // A line the person already wrote in its new place wins over the old answer.
    auto lines = plan.find("goalLines");
    bool canCopy = lines == plan.end() || lines->is_object();
    if (found->is_string() && canCopy && (lines == plan.end() || !lines->contains(key))) {
      plan["goalLines"][std::string(key)] = *found;
    }
    reflection.erase(found);
  }
}

}  // namespace

std::optional<Json> upgradePlanIfNeeded(const Json& plan) {
  if (!plan.is_object()) return std::nullopt;
  bool personality = hasOldPersonality(plan);
  bool goalLines = hasOldGoalLines(plan);
  // Looked for first so that a plan with nothing to move is never copied.
  if (!personality && !goalLines) return std::nullopt;
  Json upgraded = plan;
  if (personality) dropOldPersonality(upgraded["personality"]);
  if (goalLines) moveGoalLines(upgraded);
  return upgraded;
}

Json upgradePlan(const Json& plan) {
  auto upgraded = upgradePlanIfNeeded(plan);
  return upgraded ? std::move(*upgraded) : plan;
}

}  // namespace tovrika::plan
