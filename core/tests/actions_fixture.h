#pragma once

// One small world for the plan actions' tests: "now", "today" and the random source fixed,
// a plan made by the actions themselves, and short ways to write drafts and proposals.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "plan/actions.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "support/clock.h"

namespace tovrika::plan::actions_fixture {

using Json = nlohmann::json;

inline constexpr double kDay = 86400000;
inline constexpr double kNow = 1741186800000;  // 2025-03-05, mid-morning in New York
inline constexpr const char* kToday = "2025-03-05";

// One way to know, as a draft carries it.
inline Json measureDraft(const std::string& label = "Days I walked", double target = 5) {
  return {{"kind", "howOften"}, {"role", "do"},     {"label", label},
          {"unit", "days"},     {"period", "week"}, {"target", target}};
}

inline Json goalDraft(const std::string& scorecard, const std::string& name = "Walk more") {
  return {{"scorecardId", scorecard},
          {"area", "My Body"},
          {"name", name},
          {"want", "Walk daily"},
          {"why", "Energy"},
          {"weeks", 12},
          {"rhythm", "weekly"},
          {"measures", Json::array({measureDraft()})}};
}

inline Json option(const std::string& id, Json change) {
  return {{"id", id}, {"label", "Choice " + id}, {"change", std::move(change)}};
}

inline Json batch(std::vector<Json> changes) {
  return {{"type", "batch"}, {"changes", Json(std::move(changes))}};
}

inline Json addActionChange(const std::string& goalId, const std::string& text = "Walk at lunch") {
  return {{"type", "addAction"}, {"goalId", goalId}, {"text", text}, {"kind", "task"}};
}

inline Json moveDateChange(const std::string& goalId, const std::string& endDate) {
  return {{"type", "moveDate"}, {"goalId", goalId}, {"endDate", endDate}};
}

inline Json setTargetChange(const std::string& measureId, double target) {
  return {{"type", "setTarget"}, {"measureId", measureId}, {"target", target}};
}

inline Json addMeDoChange(const std::string& item) {
  return {{"type", "addMeDo"},
          {"item", item},
          {"scorecards", Json::array({"people"})},
          {"priority", 5}};
}

inline Json noneChange() {
  return {{"type", "none"}};
}

// A waiting proposal raised now; `goalId` is left out when empty.
inline Json proposal(const std::string& id, const std::string& goalId, std::vector<Json> options,
                     const std::string& state = "waiting") {
  Json p = {{"id", id},
            {"kind", "courseCorrection"},
            {"title", "Title " + id},
            {"reason", "r"},
            {"key", "key-" + id},
            {"state", state},
            {"createdAt", kNow},
            {"options", Json(std::move(options))}};
  if (!goalId.empty()) p["goalId"] = goalId;
  if (state != "waiting") p["decidedAt"] = kNow;
  return p;
}

inline std::vector<std::string> idsOf(const Json& list) {
  std::vector<std::string> ids;
  for (const auto& record : list) ids.push_back(record["id"].get<std::string>());
  return ids;
}

// A list as the page's mirror rebuilds it from a splice: the old positions from..to give way
// to the items. Null when the splice does not fit the list.
inline Json applySplice(const Json& list, const Json& splice) {
  if (!list.is_array() || !splice["from"].is_number_unsigned() ||
      !splice["to"].is_number_unsigned() || !splice["items"].is_array()) {
    return nullptr;
  }
  auto from = splice["from"].get<std::size_t>();
  auto to = splice["to"].get<std::size_t>();
  if (from > to || to > list.size()) return nullptr;
  Json out = Json::array();
  for (std::size_t i = 0; i < from; ++i) out.push_back(list[i]);
  for (const auto& item : splice["items"]) out.push_back(item);
  for (std::size_t i = to; i < list.size(); ++i) out.push_back(list[i]);
  return out;
}

class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock::setNowOverride(kNow);
    clock::setRandomSeed(20250305);
    dates::setTodayOverride(std::string(kToday));
    plan = newPlan();
  }

  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    dates::setTodayOverride(std::nullopt);
  }

  // Moves "now" on, so a stamp can be told from the plan's birth.
  static void later(double millis) { clock::setNowOverride(kNow + millis); }

  // Runs the action and hands back all it answered; a refusal fails the test.
  Dispatched dispatch(const std::string& name, const Json& args = Json::object()) {
    auto out = dispatchAction(plan, name, args);
    if (!out.ok()) {
      ADD_FAILURE() << name << " was refused: " << out.error();
      return {};
    }
    return std::move(out).value();
  }

  // The action's own result.
  Json act(const std::string& name, const Json& args = Json::object()) {
    return dispatch(name, args).value;
  }

  // The sentence a refused action answers with; empty when it was not refused.
  std::string refusal(const std::string& name, const Json& args) {
    auto out = dispatchAction(plan, name, args);
    return out.ok() ? std::string() : out.error();
  }

  // Adds a goal through its action and returns its id.
  std::string addGoal(const std::string& scorecard, const Json& options = Json::object(),
                      const std::string& name = "Walk more") {
    Json goal =
        act("addGoalFromDraft", {{"draft", goalDraft(scorecard, name)}, {"options", options}});
    return goal.value("id", "");
  }

  // The id of the first way to know of a goal.
  std::string measureOf(const std::string& goalId) const {
    for (const auto& m : plan.measures) {
      if (m.goalId == goalId) return m.id;
    }
    return {};
  }

  Json json() const { return toJson(plan); }

  Plan plan;
};

}  // namespace tovrika::plan::actions_fixture
