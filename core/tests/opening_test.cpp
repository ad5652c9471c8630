/*
 * Tests the `put` argument on `plan.read` and `goals.examplePlan` through the door. With `put`
 * true, the plan that comes back must equal what `plan.get` returns afterwards. Without `put`,
 * with `put` false, or when the call is refused, the session's plan must stay as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "door_calls.h"

// A start-up opens its first plan in one trip through the door: reading the saved text or
// building the example with "put" also makes that plan the session's.
namespace tovrika::api {
namespace {

using testing_support::answerOf;
using testing_support::valueOf;

using Json = nlohmann::json;

class Opening : public ::testing::Test {
 protected:
  // Each test starts from a fresh session plan, so earlier tests leave nothing behind.
  void SetUp() override { valueOf("plan.put", {{"plan", valueOf("plan.new")}}); }
};

TEST_F(Opening, WithPutThePlanAnsweredIsTheSessionsPlan) {
  Json saved = valueOf("goals.examplePlan", {{"today", "2025-03-04"}});
  // The saved text differs from the example in isSample and the profile name, so a plan read from
  // it can be told apart from a freshly built example.
  saved["isSample"] = false;
  saved["profile"]["name"] = "Ana";
  const std::string text = saved.dump();
  struct Row {
    const char* name;
    const char* method;
    Json args;
  };
  const Row rows[] = {
      {"the saved text", "plan.read", {{"text", text}, {"put", true}}},
      {"the example for a day", "goals.examplePlan", {{"today", "2025-03-04"}, {"put", true}}},
      {"the example for today", "goals.examplePlan", {{"put", true}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Resetting before each row keeps one row's opened plan from satisfying the next row's check.
    valueOf("plan.put", {{"plan", valueOf("plan.new")}});
    Json opened = valueOf(row.method, row.args);
    // `plan.read` wraps its plan under "plan", while `goals.examplePlan` answers with the plan
    // itself.
    Json plan = row.method == std::string("plan.read") ? opened["plan"] : opened;
    EXPECT_EQ(plan, valueOf("plan.get"));
    EXPECT_EQ(plan["goals"].size(), 12u);
  }
  // The last row built the example, so the session's plan is marked as a sample, unlike the saved
  // text, whose isSample was set to false.
  EXPECT_EQ(valueOf("plan.get")["isSample"], true);
  EXPECT_EQ(valueOf("plan.read", {{"text", text}, {"put", true}})["plan"]["profile"]["name"],
            "Ana");
  EXPECT_EQ(valueOf("plan.get")["profile"]["name"], "Ana");
}

TEST_F(Opening, WithoutPutOrWhenRefusedTheSessionKeepsItsPlan) {
  Json before = valueOf("plan.get");
  struct Row {
    const char* name;
    const char* method;
    Json args;
    const char* error;
  };
  // `put` must be a real boolean: both 1 and "yes" are refused, as is text that does not hold a
  // plan.
  const Row rows[] = {
      {"read without put", "plan.read", {{"text", valueOf("goals.examplePlan").dump()}}, nullptr},
      {"example without put", "goals.examplePlan", Json::object(), nullptr},
      {"put false", "plan.read", {{"text", before.dump()}, {"put", false}}, nullptr},
      {"not a plan", "plan.read", {{"text", "[1]"}, {"put", true}}, "This is not a Tovrika plan."},
      {"put not a flag",
       "plan.read",
       {{"text", before.dump()}, {"put", "yes"}},
       "The argument \"put\" must be true or false."},
      {"example put not a flag",
       "goals.examplePlan",
       {{"put", 1}},
       "The argument \"put\" must be true or false."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Json answer = answerOf(row.method, row.args);
    // The dump is cut short so a failure message stays readable.
    EXPECT_EQ(answer["ok"], row.error == nullptr) << answer.dump().substr(0, 200);
    if (row.error != nullptr) {
      EXPECT_EQ(answer["error"], row.error);
    }
    // Whether the call succeeds or is refused, the session's plan must be unchanged.
    EXPECT_EQ(valueOf("plan.get"), before);
  }
}

}  // namespace
}  // namespace tovrika::api
