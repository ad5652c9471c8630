/*
 * Checks the profile, settings, scorecard and answer actions dispatched through the shared actions
 * fixture. Each test reads the result from the typed plan, from its JSON form, or both. The
 * scorecard test chains its calls, so each step starts from what the one before left; the other
 * tests are independent of each other.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "plan/scorecards.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using ProfileActions = ActionsTest;

// The two setProfile calls use different keys, so the second keeps name and mission from the
// first, and createdAt comes from the fixture's fixed clock.
TEST_F(ProfileActions, SetProfileAndSetSettingsMergeAndKeepTheRest) {
  act("setProfile", {{"fields", {{"name", "Ada"}, {"mission", "Live well"}}}});
  act("setProfile", {{"fields", {{"photo", "data:image/png;base64,AAAA"}}}});
  act("setSettings", {{"fields", {{"theme", "dark"}}}});
  EXPECT_EQ(plan.profile.name, "Ada");
  EXPECT_EQ(plan.profile.mission, "Live well");
  EXPECT_EQ(plan.profile.photo, "data:image/png;base64,AAAA");
  EXPECT_EQ(plan.profile.createdAt, kNow);
  EXPECT_EQ(plan.settings.theme, "dark");
  EXPECT_FALSE(plan.settings.businessTerms);
  // A null value removes the key, so the JSON has no photo key at all rather than a null one, and
  // the other profile fields stay.
  act("setProfile", {{"fields", {{"photo", nullptr}}}});
  EXPECT_FALSE(json()["profile"].contains("photo"));
  EXPECT_EQ(plan.profile.name, "Ada");
}

TEST_F(ProfileActions, SetScorecardStoresOnlyWhatDiffersFromTheBuiltInOne) {
  act("setScorecard", {{"id", "money"}, {"fields", {{"name", "  Cash  "}, {"hue", "slate"}}}});
  ASSERT_TRUE(plan.scorecards.has_value());
  const ScorecardSetup& money = plan.scorecards->at("money");
  EXPECT_EQ(money.name, "Cash");
  EXPECT_EQ(money.hue, "slate");
  EXPECT_EQ(money.question, "Is the way I am living working?");
  // Question and areas were not given, so they come from the built-in money scorecard, while the
  // given name was trimmed of its spaces.
  EXPECT_EQ(money.areas, (List<Text>{"Earn", "Spend", "Save"}));

  // The overlay starts from the effective scorecard: the earlier name survives.
  act("setScorecard", {{"id", "money"}, {"fields", {{"areas", {"Earn", "", "Earn", "Give"}}}}});
  EXPECT_EQ(plan.scorecards->at("money").name, "Cash");
  // Blank and repeated areas are dropped and first-seen order is kept: {Earn, "", Earn, Give}
  // becomes {Earn, Give}.
  EXPECT_EQ(plan.scorecards->at("money").areas, (List<Text>{"Earn", "Give"}));

  act("setScorecard", {{"id", "better"}, {"fields", {{"question", "Am I learning?"}}}});
  EXPECT_EQ(plan.scorecards->size(), 2u);

  // Back to the built-in values: the setup goes, and with the last one the field.
  act("setScorecard",
      {{"id", "money"},
       {"fields",
        {{"name", "Money and Me"}, {"hue", "cobalt"}, {"areas", {"Earn", "Spend", "Save"}}}}});
  // Name, hue and areas now all match the built-in ones, so the money entry is removed.
  EXPECT_EQ(plan.scorecards->count("money"), 0u);
  act("setScorecard", {{"id", "better"}, {"fields", {{"question", ""}}}});
  EXPECT_FALSE(plan.scorecards.has_value());
  EXPECT_FALSE(json().contains("scorecards"));
}

TEST_F(ProfileActions, MarkScorecardSetUpKeepsEachOnceInTheOrderSetUp) {
  // The second money is ignored, so the list keeps the order in which ids were first marked.
  for (const char* id : {"money", "healthy", "money"}) act("markScorecardSetUp", {{"id", id}});
  EXPECT_EQ(plan.profile.scorecardsSetUp, (List<Text>{"money", "healthy"}));
}

TEST_F(ProfileActions, CompleteOnboardingFinishesOnceAndStartsThePlan) {
  act("completeOnboarding");
  EXPECT_TRUE(plan.profile.onboardingDone);
  ASSERT_EQ(plan.points.size(), 1u);
  EXPECT_EQ(plan.points[0].reason, "Plan started");
  // Neither a second completeOnboarding nor a goal added afterwards appends another start entry.
  act("completeOnboarding");
  addGoal("healthy");
  EXPECT_EQ(plan.points.size(), 1u);
}

TEST_F(ProfileActions, AnswersAreSetOneKeyAtATime) {
  act("setReflection", {{"key", "r-01"}, {"value", "Family"}});
  act("setReflection", {{"key", "mood"}, {"value", 4}});
  act("setReflection", {{"key", "r-01"}, {"value", "Friends"}});
  EXPECT_EQ(json()["reflection"], (Json{{"r-01", "Friends"}, {"mood", 4}}));

  plan.goalLines.reset();  // older plans have none
  // With goalLines reset to empty, setGoalLine has to create the map before it can store the key.
  act("setGoalLine", {{"key", "short-1"}, {"text", "Sleep more"}});
  // An empty text is stored under its key; it does not remove the key.
  act("setGoalLine", {{"key", "long-2"}, {"text", ""}});
  EXPECT_EQ(json()["goalLines"], (Json{{"short-1", "Sleep more"}, {"long-2", ""}}));

  act("setAssessment", {{"key", "healthy-1"}, {"value", -5}});
  act("setStyle", {{"key", "earlyBird"}, {"value", 10}});
  act("setPersonality", {{"key", "open-1"}, {"value", 3}});
  // Negative numbers are kept as given, and each of the three maps holds only the key set through
  // its own action.
  EXPECT_EQ(plan.assessment, (Map<double>{{"healthy-1", -5}}));
  EXPECT_EQ(plan.style, (Map<double>{{"earlyBird", 10}}));
  EXPECT_EQ(plan.personality, (Map<double>{{"open-1", 3}}));
}

}  // namespace
}  // namespace tovrika::plan
