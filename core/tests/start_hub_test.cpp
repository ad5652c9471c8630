/*
 * Checks the hub's wording that hubOf builds from a plan: the greeting, the progress over four
 * scorecards, each card's lines and which card gets the main button. Plans are built in memory by
 * small helpers and passed straight to hubOf. The last test goes through the door instead, with
 * views.hub, and matches each card's view against scoring.home. Table rows carry their __LINE__
 * into SCOPED_TRACE, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "door_calls.h"
#include "start/hub.h"

// The hub's words: the greeting by the person's first name, the progress over the four
// scorecards, and each card's line and button.
namespace tovrika::start {
namespace {

using Json = nlohmann::json;
using testing_support::valueOf;

// Sets only the fields these tests vary: the id, the owning scorecard and the state that decides
// active, Later or neither.
plan::Goal goalIn(const std::string& id, const std::string& scorecardId, const std::string& state) {
  plan::Goal goal;
  goal.id = id;
  goal.scorecardId = scorecardId;
  goal.state = state;
  return goal;
}

// setUp is taken by value and moved into the profile; onboarding is marked done in every plan
// these tests build.
plan::Plan planWith(const std::string& name, std::vector<std::string> setUp) {
  plan::Plan plan;
  plan.profile.name = name;
  plan.profile.onboardingDone = true;
  plan.profile.scorecardsSetUp = std::move(setUp);
  return plan;
}

// This is the order the hub's cards come in: index 0 is healthy and index 2 is money.
const std::vector<std::string> kAllFour = {"healthy", "people", "money", "better"};

TEST(Hub, GreetingNamesTheFirstWordOfTheNameOnlyWhenThereIsOne) {
  struct Row {
    int line;
    std::string name;
    std::vector<std::string> setUp;
    std::string greeting;
  };
  // Leading spaces are trimmed and only the first word is used, so "  Sam Lee" gives ", Sam"; an
  // empty or blank name drops the comma part entirely.
  const Row rows[] = {
      {__LINE__,
       "",
       {"healthy"},
       "Your plan is up and running. Add the other scorecards when you are ready. Each one "
       "takes about five minutes."},
      {__LINE__,
       "   ",
       {"healthy"},
       "Your plan is up and running. Add the other scorecards when you are ready. Each one "
       "takes about five minutes."},
      {__LINE__,
       "  Sam Lee",
       {"healthy"},
       "Your plan is up and running, Sam. Add the other scorecards when you are ready. Each one "
       "takes about five minutes."},
      {__LINE__, "Ana", kAllFour,
       "All four scorecards are set up, Ana. Your whole life is on one screen now."},
      {__LINE__, "", kAllFour,
       "All four scorecards are set up. Your whole life is on one screen now."},
      // Not onboarded through every scorecard: three of four still asks for the rest.
      {__LINE__,
       "Jo",
       {"healthy", "people", "money"},
       "Your plan is up and running, Jo. Add the other scorecards when you are ready. Each one "
       "takes about five minutes."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(hubOf(planWith(row.name, row.setUp)).greeting, row.greeting);
  }
}

TEST(Hub, ProgressCountsTheScorecardsSetUp) {
  struct Row {
    int line;
    std::vector<std::string> setUp;
    const char* label;
    const char* ring;
    const char* note;
  };
  const char* balance =
      "Balance is the goal: a plan works best when all four sides of your life are in it.";
  // ringLabel and line carry the same words, and the note changes only once all four are set up.
  const Row rows[] = {
      {__LINE__, {}, "0 of 4 scorecards set up", "0/4", balance},
      {__LINE__, {"money"}, "1 of 4 scorecards set up", "1/4", balance},
      // An id the plan lists twice or an unknown one counts no extra scorecard.
      {__LINE__, {"money", "money", "nobody"}, "1 of 4 scorecards set up", "1/4", balance},
      {__LINE__, kAllFour, "4 of 4 scorecards set up", "4/4",
       "Nice work. Check in as you go and Tovrika keeps the score."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const HubProgress progress = hubOf(planWith("", row.setUp)).progress;
    EXPECT_EQ(progress.total, 4);
    EXPECT_EQ(progress.ringLabel, row.label);
    EXPECT_EQ(progress.line, row.label);
    EXPECT_EQ(progress.ringText, row.ring);
    EXPECT_EQ(progress.note, row.note);
  }
}

TEST(Hub, LinesSayTheGoalsHeldAndWhatSettingUpAdds) {
  struct Row {
    int line;
    int active, later;
    const char* words;
  };
  // One active goal takes the singular. The Later part appears only when something is in Later,
  // even with zero active goals.
  const Row goalRows[] = {
      {__LINE__, 0, 0, "0 active goals"},
      {__LINE__, 1, 0, "1 active goal"},
      {__LINE__, 2, 0, "2 active goals"},
      {__LINE__, 1, 3, "1 active goal, 3 in Later"},
      {__LINE__, 0, 1, "0 active goals, 1 in Later"},
  };
  for (const auto& row : goalRows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(hubGoalsLine(row.active, row.later), row.words);
  }
  struct SetupRow {
    int line;
    int goals;
    const char* words;
  };
  // With no goals the card gives its area words and the standard intro; otherwise it counts the
  // goals, singular at one.
  const SetupRow setupRows[] = {
      {__LINE__, 0,
       "Earn, spend and save. Ten quick statements, three example people, and your goals in "
       "order."},
      {__LINE__, 1,
       "Earn, spend and save. You already have 1 goal here. Setting it up adds the check-up and "
       "example people."},
      {__LINE__, 4,
       "Earn, spend and save. You already have 4 goals here. Setting it up adds the check-up "
       "and example people."},
  };
  for (const auto& row : setupRows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(hubNotSetUpLine("Earn, spend and save", row.goals), row.words);
  }
}

TEST(Hub, CardsCountActiveAndLaterGoalsAndGiveTheMainButtonToTheFirstNotSetUp) {
  plan::Plan plan = planWith("Sam", {"healthy", "money"});
  // healthy holds g1 and g2 active and g3 in Later, while g4 is done and counts for neither.
  // people holds one Later goal but is not set up, so its line reports one goal.
  plan.goals = {goalIn("g1", "healthy", "active"), goalIn("g2", "healthy", "active"),
                goalIn("g3", "healthy", "later"),  goalIn("g4", "healthy", "done"),
                goalIn("g5", "people", "later"),   goalIn("g6", "money", "done"),
                goalIn("g7", "better", "done")};
  const Hub hub = hubOf(plan);
  ASSERT_EQ(hub.scorecards.size(), 4u);
  struct Expected {
    const char* id;
    const char* name;
    bool setUp;
    int active, later;
    std::optional<std::string> goalsLine, notSetUpLine;
    bool main;
  };
  const Expected expected[] = {
      {"healthy", "Healthy Me", true, 2, 1, "2 active goals, 1 in Later", std::nullopt, false},
      {"people", "Me and People", false, 0, 1, std::nullopt,
       "Family, friends and community. You already have 1 goal here. Setting it up adds the "
       "check-up and example people.",
       true},
      {"money", "Money and Me", true, 0, 0, "0 active goals", std::nullopt, false},
      // A finished goal is neither active nor in Later, so it does not count as held.
      {"better", "A Better Me", false, 0, 0, std::nullopt,
       "Learn, work and purpose. Ten quick statements, three example people, and your goals in "
       "order.",
       false},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].id);
    const HubScorecard& card = hub.scorecards[i];
    EXPECT_EQ(card.id, expected[i].id);
    EXPECT_EQ(card.name, expected[i].name);
    EXPECT_EQ(card.setUp, expected[i].setUp);
    EXPECT_EQ(card.active, expected[i].active);
    EXPECT_EQ(card.later, expected[i].later);
    EXPECT_EQ(card.goalsLine, expected[i].goalsLine);
    EXPECT_EQ(card.notSetUpLine, expected[i].notSetUpLine);
    EXPECT_EQ(card.mainButton, expected[i].main);
  }
  // Each card also carries its scorecard's question.
  EXPECT_EQ(hub.scorecards[2].question, "Is the way I am living working?");
}

TEST(Hub, TheMainButtonMovesToTheFirstScorecardNotSetUp) {
  struct Row {
    int line;
    std::vector<std::string> setUp;
    std::vector<bool> main;
  };
  // The button goes to the first card in order that is not set up, and to none once all four are.
  const Row rows[] = {
      {__LINE__, {}, {true, false, false, false}},
      {__LINE__, {"healthy"}, {false, true, false, false}},
      {__LINE__, {"healthy", "people", "money"}, {false, false, false, true}},
      {__LINE__, kAllFour, {false, false, false, false}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    std::vector<bool> main;
    for (const auto& card : hubOf(planWith("", row.setUp)).scorecards)
      main.push_back(card.mainButton);
    EXPECT_EQ(main, row.main);
  }
}

// A setup in the plan replaces the card's name and question, and its areas, joined by commas,
// replace the area words.
TEST(Hub, CardsUseTheNamesAndAreasThePersonGave) {
  plan::Plan plan = planWith("", {});
  plan::ScorecardSetup setup;
  setup.name = "Cash";
  setup.question = "Do I spend on purpose?";
  setup.areas = {"Earn", "Give"};
  setup.hue = "slate";
  plan.scorecards = plan::Map<plan::ScorecardSetup>{{"money", setup}};
  const Hub hub = hubOf(plan);
  const HubScorecard& money = hub.scorecards[2];
  EXPECT_EQ(money.name, "Cash");
  EXPECT_EQ(money.question, "Do I spend on purpose?");
  EXPECT_EQ(money.notSetUpLine,
            "Earn, Give. Ten quick statements, three example people, and your goals in order.");
}

// Through the door, each card carries the same scorecard view Home draws its score from.
TEST(HubDoor, AnswersTheSessionPlanWithHomesScorecardViews) {
  // The example plan is built for the pinned day, and the pin is cleared again at the end of the
  // test.
  valueOf("dates.setTodayOverride", {{"date", "2025-03-06"}});
  Json example = valueOf("goals.examplePlan", {{"today", "2025-03-06"}});
  // Two scorecards are set up, and the name has two words, so the greeting uses only the first.
  example["profile"]["scorecardsSetUp"] = {"healthy", "money"};
  example["profile"]["name"] = "Jordan Avery";
  valueOf("plan.put", {{"plan", example}});

  const Json hub = valueOf("views.hub");
  const Json home = valueOf("scoring.home");
  EXPECT_EQ(hub["greeting"],
            "Your plan is up and running, Jordan. Add the other scorecards when you are ready. "
            "Each one takes about five minutes.");
  EXPECT_EQ(hub["progress"]["setUp"], 2);
  EXPECT_EQ(hub["progress"]["ringText"], "2/4");
  // The cards are compared index by index, so the hub must list the scorecards in the same order
  // as Home.
  ASSERT_EQ(hub["scorecards"].size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(hub["scorecards"][i]["id"], home["scorecards"][i]["id"]);
    EXPECT_EQ(hub["scorecards"][i]["view"], home["scorecards"][i]["view"]);
  }
  EXPECT_TRUE(hub["scorecards"][0]["view"]["score"].is_number());
  EXPECT_TRUE(hub["scorecards"][0]["goalsLine"].is_string());
  // A set-up card has a goals line but no setup line; the first card not set up has the reverse
  // and holds the main button.
  EXPECT_EQ(hub["scorecards"][0]["notSetUpLine"], nullptr);
  EXPECT_EQ(hub["scorecards"][1]["goalsLine"], nullptr);
  EXPECT_EQ(hub["scorecards"][1]["mainButton"], true);
  valueOf("dates.setTodayOverride", {{"date", nullptr}});
}

}  // namespace
}  // namespace tovrika::start
