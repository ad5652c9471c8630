// The plans page: each scorecard's tile with its score, its face, its top goals and the words
// for a scorecard with nothing in it yet.
#include "views/plans/plans_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "door_calls.h"
#include "scoring_fixture.h"
#include "views/plans/goal_badge.h"

namespace tovrika::views::plans::plans_tests {
namespace {

using Json = nlohmann::json;
using scoring_fixture::kLastMonday;
using scoring_fixture::kThisMonday;
using scoring_fixture::kToday;

// A goal with one weekly "how often" measure whose target is 100, so a week's sum is its score.
void addScoredGoal(plan::Plan& plan, const std::string& id, const std::string& scorecard,
                   double rank, const std::vector<std::pair<std::string, double>>& checkIns,
                   const std::string& state = "active") {
  plan::Goal goal = scoring_fixture::goal(id, scorecard, rank);
  goal.name = "Name of " + id;
  goal.state = state;
  plan.goals.push_back(goal);
  plan.measures.push_back(
      scoring_fixture::measure("m-" + id, "howOften", 100, "week", std::nullopt, id));
  for (const auto& [date, value] : checkIns) {
    plan.checkIns.push_back(scoring_fixture::checkIn("m-" + id, date, value));
  }
}

// Healthy Me holds four active goals (rank 1 scored only this week, rank 2 scored last week,
// ranks 3 and 4 never checked in) and one each in Later and Done; its rank 2 goal also counts
// in Money and Me. Me and People is empty; A Better Me has a goal in Later alone.
plan::Plan fourScorecards() {
  plan::Plan plan;
  addScoredGoal(plan, "soFar", "healthy", 1, {{kThisMonday, 40}});
  addScoredGoal(plan, "lastWeek", "healthy", 2, {{kLastMonday, 90}});
  plan.goals.back().alsoIn = {"money"};
  addScoredGoal(plan, "third", "healthy", 3, {});
  addScoredGoal(plan, "fourth", "healthy", 4, {});
  addScoredGoal(plan, "waiting", "healthy", 0, {{kLastMonday, 100}}, "later");
  addScoredGoal(plan, "finished", "healthy", 0, {{kLastMonday, 100}}, "done");
  addScoredGoal(plan, "someday", "better", 1, {}, "later");
  return plan;
}

Json pageFor(const plan::Plan& plan) {
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  return plansPageJson(cache, plan);
}

Json tileOf(const Json& page, const std::string& id) {
  for (const auto& tile : page["scorecards"]) {
    if (tile["id"] == id) return tile;
  }
  ADD_FAILURE() << "no tile for " << id;
  return nullptr;
}

std::vector<std::string> topIds(const Json& tile) {
  std::vector<std::string> ids;
  for (const auto& row : tile["topGoals"]) ids.push_back(row["id"].get<std::string>());
  return ids;
}

TEST(PlansBadge, ReadsTheViewAsAFaceAndWords) {
  struct Row {
    int line;
    scoring::Score score;
    bool provisional;
    const char* level;
    const char* word;
    const char* text;
  };
  const Row rows[] = {
      {__LINE__, std::nullopt, false, "none", "No check-in yet", "No check-in yet"},
      // A week under way shows no face: its score is only so far.
      {__LINE__, 40, true, "none", "So far this week", "40% so far"},
      {__LINE__, 78, false, "good", "Good", "Good 78%"},
      // Rounded before the threshold: 85.5 is Great at 86%.
      {__LINE__, 85.5, false, "great", "Great", "Great 86%"},
      {__LINE__, 0, false, "off", "Off course", "Off course 0%"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    scoring::ScoreView view;
    view.score = row.score;
    view.provisional = row.provisional;
    EXPECT_EQ(badgeJson(view),
              (Json{{"level", row.level}, {"word", row.word}, {"text", row.text}}));
    EXPECT_EQ(viewFace(view), row.level);
    EXPECT_EQ(viewWord(view), row.word);
  }
}

TEST(PlansBadge, AGoalTheIndexDoesNotHoldHasNoScore) {
  plan::Plan plan = fourScorecards();
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  plan::Goal stranger = scoring_fixture::goal("stranger");
  EXPECT_EQ(goalBadgeJson(cache, stranger)["text"], "No check-in yet");
}

TEST(PlansPage, FourTilesInTheFixedOrder) {
  const Json page = pageFor(fourScorecards());
  std::vector<std::string> ids;
  for (const auto& tile : page["scorecards"]) ids.push_back(tile["id"].get<std::string>());
  EXPECT_EQ(ids, (std::vector<std::string>{"healthy", "people", "money", "better"}));
}

TEST(PlansPage, TopGoalsAreTheFirstThreeRankedWithTheirBadges) {
  const Json tile = tileOf(pageFor(fourScorecards()), "healthy");
  // Later and Done goals stay off, whatever they scored; the fourth ranked goal does not fit.
  EXPECT_EQ(
      tile["topGoals"],
      (Json::array(
          {{{"position", 1},
            {"id", "soFar"},
            {"name", "Name of soFar"},
            {"badge", {{"level", "none"}, {"word", "So far this week"}, {"text", "40% so far"}}}},
           {{"position", 2},
            {"id", "lastWeek"},
            {"name", "Name of lastWeek"},
            {"badge", {{"level", "great"}, {"word", "Great"}, {"text", "Great 90%"}}}},
           {{"position", 3},
            {"id", "third"},
            {"name", "Name of third"},
            {"badge",
             {{"level", "none"}, {"word", "No check-in yet"}, {"text", "No check-in yet"}}}}})));
  EXPECT_EQ(tile["activeText"], "4 of 6 goals active");
  EXPECT_EQ(tile["activeCount"], 4);
}

TEST(PlansPage, RankDecidesTheOrderNotTheListsOrder) {
  plan::Plan plan;
  addScoredGoal(plan, "b", "people", 3, {});
  addScoredGoal(plan, "a", "people", 1, {});
  addScoredGoal(plan, "c", "people", 2, {});
  const Json tile = tileOf(pageFor(plan), "people");
  EXPECT_EQ(topIds(tile), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(tile["topGoals"][2]["position"], 3);
}

TEST(PlansPage, EmptyTextsAndTheWayInPerScorecard) {
  struct Row {
    int line;
    const char* id;
    Json emptyDesk, emptyPhone;
    bool hasAnyGoal;
    const char* activeText;
  };
  const Json noActiveDesk = "No active goals here yet. Add one and this gauge comes to life.";
  const Row rows[] = {
      {__LINE__, "healthy", nullptr, nullptr, true, "4 of 6 goals active"},
      // Nothing at all: the phone offers to set it up.
      {__LINE__, "people", noActiveDesk, "Nothing here yet. Set it up with a first goal.", false,
       "0 of 6 goals active"},
      // Only a goal from elsewhere counts here: there is something, so the phone asks for a goal.
      {__LINE__, "money", noActiveDesk,
       "No active goals here yet. Add one and the gauge comes to life.", true,
       "0 of 6 goals active"},
      // A goal in Later is no ranked goal, yet the scorecard is set up already.
      {__LINE__, "better", noActiveDesk, "Nothing here yet. Set it up with a first goal.", true,
       "0 of 6 goals active"},
  };
  const Json page = pageFor(fourScorecards());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json tile = tileOf(page, row.id);
    EXPECT_EQ(tile["emptyDesk"], row.emptyDesk);
    EXPECT_EQ(tile["emptyPhone"], row.emptyPhone);
    EXPECT_EQ(tile["hasAnyGoal"], row.hasAnyGoal);
    EXPECT_EQ(tile["activeText"], row.activeText);
  }
}

TEST(PlansPage, ScoreFaceWordAndTheNamesThatCarryThem) {
  struct Row {
    int line;
    const char* id;
    Json score;
    bool provisional;
    const char* scoreText;
    const char* face;
    const char* word;
    const char* headLabel;
  };
  plan::Plan plan = fourScorecards();
  // A Better Me's only score is this week's, so far.
  addScoredGoal(plan, "fresh", "better", 1, {{kThisMonday, 55}});
  const Row rows[] = {
      // Last week only the rank 2 goal scored, so it alone makes the score.
      {__LINE__, "healthy", 90, false, "90%", "great", "Great", "Open Healthy Me: 90%, Great"},
      {__LINE__, "people", nullptr, false, "No score yet", "none", "No check-in yet",
       "Open Me and People: No score yet, No check-in yet"},
      // A goal that also counts here gives this scorecard its score.
      {__LINE__, "money", 90, false, "90%", "great", "Great", "Open Money and Me: 90%, Great"},
      {__LINE__, "better", 55, true, "55%", "none", "So far this week",
       "Open A Better Me: 55%, So far this week"},
  };
  const Json page = pageFor(plan);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json tile = tileOf(page, row.id);
    EXPECT_EQ(tile["view"]["score"], row.score);
    EXPECT_EQ(tile["view"]["provisional"], row.provisional);
    EXPECT_EQ(tile["scoreText"], row.scoreText);
    EXPECT_EQ(tile["face"], row.face);
    EXPECT_EQ(tile["word"], row.word);
    EXPECT_EQ(tile["headLabel"], row.headLabel);
  }
}

TEST(PlansPage, BusinessNamesOnlyWhenAskedForAndThePersonsOwnNames) {
  struct Row {
    int line;
    bool businessTerms;
    Json businessName;
  };
  const Row rows[] = {
      {__LINE__, false, nullptr},
      {__LINE__, true, "Customer"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    plan::Plan plan = fourScorecards();
    plan.settings.businessTerms = row.businessTerms;
    plan::ScorecardSetup setup;
    setup.name = "God and Me";
    setup.question = "Where is my faith?";
    setup.areas = {"Prayer", "Church"};
    setup.hue = "plum";
    plan.scorecards = plan::Map<plan::ScorecardSetup>{{"people", setup}};
    const Json tile = tileOf(pageFor(plan), "people");
    EXPECT_EQ(tile["businessName"], row.businessName);
    EXPECT_EQ(tile["name"], "God and Me");
    EXPECT_EQ(tile["question"], "Where is my faith?");
    EXPECT_EQ(tile["areas"], (Json{"Prayer", "Church"}));
    EXPECT_EQ(tile["openLabel"], "Open God and Me");
    EXPECT_EQ(tile["addLabel"], "Add a goal in God and Me");
    EXPECT_EQ(tile["setUpLabel"], "Set up God and Me");
  }
}

TEST(PlansPage, TheDoorAnswersForTheSessionsPlan) {
  const Json value = testing_support::valueOf("views.plansPage");
  ASSERT_TRUE(value["scorecards"].is_array());
  EXPECT_EQ(value["scorecards"].size(), 4u);
  EXPECT_EQ(value["scorecards"][0]["id"], "healthy");
}

}  // namespace
}  // namespace tovrika::views::plans::plans_tests
