/*
 * Runs the planning helper through the door on the example plan, with today pinned to 2025-03-04.
 * `guidance.proposeChanges` lists what would be raised, and the test checks keys, titles, reasons
 * and chosen option texts against that list. `guidance.runProposals` then raises them. A second
 * listing after that is empty, since every key is already in the plan.
 */
#include <gtest/gtest.h>

#include "door_calls.h"
#include "plan/dates.h"
#include "support/clock.h"
#include "test_support.h"

namespace tovrika::guidance::propose_door_tests {
namespace {

using Json = nlohmann::json;
using testing_support::answerOf;
using testing_support::valueOf;

class ProposeDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed seed so that any random choice in the run repeats; TearDown clears it and the today
    // override.
    clock::setRandomSeed(4);
    ASSERT_TRUE(answerOf("plan.put",
                         {{"plan", testing_support::fixture("example-plan-2025-03-04.json")}})["ok"]
                    .get<bool>());
    dates::setTodayOverride(std::string("2025-03-04"));
  }
  void TearDown() override {
    clock::setRandomSeed(std::nullopt);
    dates::setTodayOverride(std::nullopt);
  }
};

TEST_F(ProposeDoor, TheExamplePlanGetsItsRunAndTheRunnerRaisesIt) {
  const Json proposals = valueOf("guidance.proposeChanges");
  ASSERT_TRUE(proposals.is_array());
  std::vector<std::string> keys;
  for (const auto& p : proposals) keys.push_back(p["key"]);
  // Order is course correction, balance, vital few, then review.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"course:sg-certificate:2025-03", "balance:better:2025-03",
                                      "vital:2025-03-03", "review:2025-03-03"}));
  // Guards the indexing into the first three proposals below.
  ASSERT_EQ(proposals.size(), 4u);
  EXPECT_EQ(proposals[0]["title"], "Adjust the route: Earn my project certificate");
  EXPECT_EQ(proposals[0]["reason"],
            "Last week was Slipping at 50% and this goal is behind pace, so here are three ways "
            "to adjust the route.");
  EXPECT_EQ(proposals[0]["options"][0]["change"]["text"], "Watch one short lesson today");
  EXPECT_EQ(proposals[1]["title"], "A Better Me is 25 points behind Healthy Me");
  // The vital few chose first: the balance's step for the same goal is the next one free.
  EXPECT_EQ(proposals[2]["options"][0]["change"]["changes"][1]["item"],
            "Pick one topic I want to know more about");
  EXPECT_EQ(proposals[1]["options"][0]["change"]["item"],
            "Ask someone to teach me one thing they know well");
  // An open Me Action of the goal comes before any step.
  EXPECT_EQ(proposals[2]["options"][0]["change"]["changes"][2]["item"],
            "Notebook and pen on the kitchen table");
  for (const auto& p : proposals) {
    EXPECT_EQ(p["state"], "waiting");
    // createdAt is in milliseconds and must fall on the pinned day.
    EXPECT_EQ(dates::dateOfMillis(p["createdAt"].get<std::int64_t>()), "2025-03-04");
  }

  const Json ran = valueOf("guidance.runProposals");
  // The runner's result counts the proposals it raised, equal to the listing before it.
  EXPECT_EQ(ran["result"], proposals.size());
  EXPECT_TRUE(valueOf("guidance.proposeChanges").empty());
}

}  // namespace
}  // namespace tovrika::guidance::propose_door_tests
