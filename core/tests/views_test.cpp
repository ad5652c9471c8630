/*
 * Checks the views.planSummary door on a new plan and on variants of the example plan. examplePlan
 * fetches the example plan from the goals.examplePlan door, clears isSample, pins updatedAt to a
 * fixed moment and applies a row's change, so every row expects the same "Last changed" line. Each
 * row records __LINE__, which SCOPED_TRACE reports to point a failure at its row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "api/door.h"
#include "door_calls.h"

namespace tovrika::api {
namespace {

using testing_support::answerOf;

using Json = nlohmann::json;

// Noon UTC, so the day is the same in every zone the tests run in.
constexpr double kMarch4Noon = 1741089600000.0;

// The example plan (Jordan: twelve goals, four journal entries), changed for a row.
Json examplePlan(const std::function<void(Json&)>& change) {
  Json plan = answerOf("goals.examplePlan", {{"today", "2025-03-04"}})["value"];
  plan["isSample"] = false;
  plan["updatedAt"] = kMarch4Noon;
  change(plan);
  return plan;
}

TEST(PlanSummary, WhoseItIsHowMuchItHoldsAndWhenItChanged) {
  Json fresh = answerOf("plan.new", Json::object())["value"];
  fresh["updatedAt"] = kMarch4Noon;
  struct Row {
    int line;
    Json plan;
    Json summary;
  };
  const Row rows[] = {
      {__LINE__,
       fresh,
       {{"nameLine", "Nothing in it yet"},
        {"counts", "0 goals, 0 check-ins, 0 journal entries"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", true}}},
      {__LINE__,
       examplePlan([](Json& p) {
         // The padded name checks that the name line is trimmed.
         p["profile"]["name"] = "  Dana ";
         p["journal"] = Json::array({p["journal"][0]});
         Json first = p["checkIns"][0];
         p["checkIns"] = Json::array();
         // 1204 copies of one check-in, each under its own id, check the thousands separator in
         // the count, while keeping one journal entry checks the singular.
         for (int i = 0; i < 1204; ++i) {
           first["id"] = "c" + std::to_string(i);
           p["checkIns"].push_back(first);
         }
       }),
       {{"nameLine", "Dana"},
        {"counts", "12 goals, 1,204 check-ins, 1 journal entry"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", false}}},
      {__LINE__,
       examplePlan([](Json& p) {
         p["profile"]["name"] = "";
         // One goal and an empty name give the singular "goal" and the "No name yet" line; the 402
         // check-ins are the example plan's own, left untouched.
         p["goals"] = Json::array({p["goals"][0]});
         p["journal"] = Json::array();
       }),
       {{"nameLine", "No name yet"},
        {"counts", "1 goal, 402 check-ins, 0 journal entries"},
        {"lastChanged", "Last changed March 4, 2025"},
        {"nothing", false}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(answerOf("views.planSummary", {{"plan", row.plan}}),
              (Json{{"ok", true}, {"value", row.summary}}));
  }
  // A plan whose goals is a number is refused rather than summarised.
  EXPECT_EQ(answerOf("views.planSummary", {{"plan", {{"goals", 3}}}})["ok"], false);
}

}  // namespace
}  // namespace tovrika::api
