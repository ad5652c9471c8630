/*
 * Drives the scoring calls through the same JSON door the page uses, after changing the session
 * plan with plan.dispatch, and checks what they answer. Each test starts from a new session plan,
 * with today pinned to 2025-03-05 and the clock and random seed fixed, and puts all of these back
 * when it ends, so ids, points and streaks come out the same on every run. The addGoal helper
 * creates one goal with a weekly count of 4 and hands back its goal and measure ids. The tests
 * then check in values and read goal, scorecard, overall and Home views, error sentences for bad
 * arguments, and the word and table helpers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "door_calls.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "support/clock.h"

// Scoring through the door, over the session's plan as the page changes it.
namespace tovrika::api {
namespace {

using testing_support::answerOf;
using testing_support::valueOf;

using Json = nlohmann::json;

class ScoringDoor : public ::testing::Test {
 protected:
  // Pins today, the clock and the random seed before any goal is made, so the dates, ids and point
  // records the tests compare against do not depend on when the suite runs.
  void SetUp() override {
    dates::setTodayOverride(std::string("2025-03-05"));
    clock::setNowOverride(1741186800000);
    clock::setRandomSeed(7);
    plan::putSessionPlan(plan::newPlan());
  }
  // Clears every override and installs a fresh plan, so no pinned date or leftover goal leaks into
  // the next test in the same binary.
  void TearDown() override {
    dates::setTodayOverride(std::nullopt);
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    plan::putSessionPlan(plan::newPlan());
  }

  // Runs one plan action by name through the door and keeps only its "result", which is the
  // created or updated record for actions such as addGoalFromDraft and addMeDo.
  Json dispatch(const std::string& name, const Json& args) {
    return valueOf("plan.dispatch", {{"name", name}, {"args", args}})["result"];
  }

  // A goal with one weekly count of 4, started this week's Monday four weeks ago.
  std::pair<std::string, std::string> addGoal(const std::string& scorecard) {
    Json draft = {{"scorecardId", scorecard},
                  {"area", "My Body"},
                  {"name", "Walk"},
                  {"want", "Walk"},
                  {"why", "Energy"},
                  {"weeks", 12},
                  {"rhythm", "weekly"},
                  {"measures", Json::array({{{"kind", "howOften"},
                                             {"role", "do"},
                                             {"label", "Walks"},
                                             {"unit", "walks"},
                                             {"period", "week"},
                                             {"target", 4}}})}};
    Json goal = dispatch("addGoalFromDraft", {{"draft", draft}});
    std::string goalId = goal["id"];
    // Moving the start back to 2025-02-03 puts last week (2025-02-24) inside the goal's run, so
    // the check-ins dated 2025-02-25 and 2025-02-26 below are scored.
    dispatch("updateGoal", {{"id", goalId}, {"fields", {{"startDate", "2025-02-03"}}}});
    // The draft names no measure id, so the id is looked up by goal in the session plan; if no
    // measure matched, the empty string comes back.
    for (const auto& m : plan::sessionPlan().measures) {
      if (m.goalId == goalId) return {goalId, m.id};
    }
    return {goalId, ""};
  }
};

TEST_F(ScoringDoor, ViewsFollowEachCheckInThroughTheSession) {
  auto [goalId, measureId] = addGoal("healthy");
  // A goal with no check-ins has a null score, not zero.
  EXPECT_EQ(valueOf("scoring.goalView", {{"goalId", goalId}})["score"], nullptr);
  dispatch("checkIn", {{"measureId", measureId}, {"value", 3}, {"date", "2025-02-25"}});
  Json view = valueOf("scoring.goalView", {{"goalId", goalId}});
  // 3 walks against a target of 4 gives 3 / 4 = 75, and with only one goal the overall score is
  // the same 75.
  EXPECT_EQ(view["score"], 75);
  EXPECT_EQ(view["provisional"], false);
  EXPECT_EQ(valueOf("scoring.overallView")["score"], 75);
  // A second check-in in the same week adds up: 3 + 1 = 4 of 4, so the scorecard reaches 100.
  dispatch("checkIn", {{"measureId", measureId}, {"value", 1}, {"date", "2025-02-26"}});
  EXPECT_EQ(valueOf("scoring.scorecardView", {{"scorecardId", "healthy"}})["score"], 100);
  EXPECT_EQ(valueOf("scoring.weekResult", {{"measureId", measureId}, {"week", "2025-02-24"}}),
            (Json{{"actual", 4.0}, {"score", 100.0}}));
  // The batch forms answer the same as one call each.
  Json all = valueOf("scoring.goalViews");
  ASSERT_EQ(all.size(), 1u);
  // Each entry of the batch answer must equal the single call for the same goal, both its view and
  // its pace.
  EXPECT_EQ(all[0]["view"], valueOf("scoring.goalView", {{"goalId", goalId}}));
  EXPECT_EQ(all[0]["pace"], valueOf("scoring.paceOf", {{"goalId", goalId}}));
  Json measures = valueOf("scoring.measureViews", {{"goalId", goalId}});
  ASSERT_EQ(measures.size(), 1u);
  EXPECT_EQ(measures[0]["view"], valueOf("scoring.measureView", {{"measureId", measureId}}));
  // Entry 11 of the measure's results is expected to hold the same week that weekResult reports
  // for 2025-02-24: 4 walks, scored 100.
  EXPECT_EQ(measures[0]["view"]["results"][11], (Json{{"actual", 4.0}, {"score", 100.0}}));
  // A check-in replaced by the whole plan (a file opened) is seen too.
  Json whole = valueOf("plan.get");
  // Clearing the check-ins and putting the whole plan back must drop the score to null again, so
  // the views are read from the plan as it now stands.
  whole["checkIns"] = Json::array();
  valueOf("plan.put", {{"plan", whole}});
  EXPECT_EQ(valueOf("scoring.goalView", {{"goalId", goalId}})["score"], nullptr);
}

TEST_F(ScoringDoor, HomeInOneAnswer) {
  auto [walk, walks] = addGoal("healthy");
  auto [save, saves] = addGoal("money");
  // Last week, walks reach 4 of 4 for 100 and savings 1 of 4 for 25; the overall below is their
  // mean, (100 + 25) / 2 = 62.5.
  dispatch("checkIn", {{"measureId", walks}, {"value", 4}, {"date", "2025-02-25"}});
  dispatch("checkIn", {{"measureId", saves}, {"value", 1}, {"date", "2025-02-25"}});
  // This check-in falls in the current week (Monday 2025-03-03 onwards), which is why the savings
  // measure is not due below.
  dispatch("checkIn", {{"measureId", saves}, {"value", 1}, {"date", "2025-03-04"}});
  std::string late =
      dispatch("addMeDo", {{"fields", {{"item", "Pay"}, {"due", "2025-03-01"}}}})["id"];
  std::string calm = dispatch("addMeDo", {{"fields", {{"item", "Rest"}}}})["id"];
  // Ticking the overdue Me Do marks it done, so it leaves the ranked list unless it is kept open.
  dispatch("toggleMeDo", {{"id", late}});

  Json home = valueOf("scoring.home");
  EXPECT_EQ(home["today"], "2025-03-05");
  EXPECT_EQ(home["overall"]["score"], 62.5);
  ASSERT_EQ(home["scorecards"].size(), 4u);
  EXPECT_EQ(home["scorecards"][0]["id"], "healthy");
  EXPECT_EQ(home["scorecards"][0]["hasGoals"], true);
  // The second scorecard has no goals, so the money scorecard that does have one is not at index
  // 1.
  EXPECT_EQ(home["scorecards"][1]["hasGoals"], false);
  // The spread is the highest scorecard minus the lowest: 100 for healthy less 25 for money gives
  // 75.
  EXPECT_EQ(home["balance"]["spread"], 75);
  EXPECT_EQ(home["balance"]["highest"], "healthy");
  EXPECT_EQ(home["balance"]["lowest"], "money");
  ASSERT_EQ(home["goals"].size(), 2u);
  EXPECT_EQ(home["goals"][0]["id"], walk);
  // The walk goal was 100 last week and has nothing the week before, so its run of good weeks is
  // one.
  EXPECT_EQ(home["goals"][0]["weekStreak"], 1);
  EXPECT_EQ(home["goals"][1]["pace"]["status"], "onPace");
  // The weekly walk is due; the savings were checked in this week already.
  EXPECT_EQ(home["due"], Json::array({walks}));
  EXPECT_EQ(home["dayStreak"], 1);  // yesterday, and today is not over yet
  // 20 for starting the plan, 1 for each of the three check-ins and 2 for the one Me Do done.
  EXPECT_EQ(home["pointsTotal"], 20 + 3 + 2);
  ASSERT_EQ(home["meDos"].size(), 1u);
  EXPECT_EQ(home["meDos"][0]["id"], calm);
  // A Me Do ticked during this visit keeps its place.
  Json kept = valueOf("scoring.home", {{"keepOpen", Json::array({late})}})["meDos"];
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0]["id"], late);
  EXPECT_EQ(kept[0]["reason"], "overdue");
}

TEST_F(ScoringDoor, BadArgumentsAreAnsweredWithASentence) {
  struct Row {
    int line;
    const char* method;
    Json args;
    const char* error;
  };
  // Each row records its own line so SCOPED_TRACE can point at the row that failed.
  const Row rows[] = {
      {__LINE__,
       "scoring.goalView",
       {{"goalId", "g-none"}},
       "There is no goal with the id g-none."},
      {__LINE__, "scoring.goalView", Json::object(), "The argument \"goalId\" is missing."},
      {__LINE__,
       "scoring.scorecardView",
       {{"scorecardId", "work"}},
       "There is no scorecard called work."},
      {__LINE__,
       "scoring.measureView",
       {{"measureId", "m-none"}},
       "There is no way to know with the id m-none."},
      {__LINE__,
       "scoring.goalWeekScore",
       {{"goalId", "g"}, {"week", "March"}},
       "There is no goal with the id g."},
      {__LINE__,
       "scoring.overallWeekScore",
       {{"week", "March"}},
       "The argument \"week\" must be a date written YYYY-MM-DD."},
      {__LINE__,
       "scoring.levelFor",
       {{"score", "high"}},
       "The argument \"score\" must be a number."},
      {__LINE__, "scoring.levelInfo", {{"name", "none"}}, "There is no level called none."},
      {__LINE__, "scoring.feelingPercent", {{"step", 6}}, "The argument \"step\" must be 1 to 5."},
      {__LINE__,
       "scoring.measureProgress",
       {{"measure", 3}, {"value", 1}},
       "The argument \"measure\" must be an object."},
      {__LINE__,
       "scoring.rankMeDos",
       {{"keepOpen", "d1"}},
       "The argument \"keepOpen\" must be a list of ids."},
      {__LINE__, "scoring.latestPoints", {{"n", -1}}, "The argument \"n\" must not be negative."},
      {__LINE__,
       "scoring.isHabitDoneNow",
       {{"actionId", "a"}},
       "There is no Me Action with the id a."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // answerOf returns the whole answer, so both the ok flag and the error sentence can be
    // checked.
    Json out = answerOf(row.method, row.args);
    EXPECT_EQ(out["ok"], false);
    EXPECT_EQ(out["error"], row.error);
  }
}

TEST_F(ScoringDoor, WordsAndTablesByName) {
  // With a count of one, the plural unit is turned into its singular.
  EXPECT_EQ(valueOf("scoring.formatAmount", {{"n", 1}, {"unit", "Stories"}}), "1 Story");
  EXPECT_EQ(valueOf("scoring.scoreText", {{"score", nullptr}}), "No score yet");
  EXPECT_EQ(valueOf("scoring.countWords", {{"n", 2}, {"word", "entry"}, {"plural", "entries"}}),
            "2 entries");
  EXPECT_EQ(valueOf("scoring.paceWords", {{"pace", {{"status", "behind"}, {"days", 3}}}}),
            "3 days behind pace");
  EXPECT_EQ(valueOf("scoring.thisWeekWords",
                    {{"measure",
                      {{"kind", "howOften"}, {"unit", "days"}, {"period", "week"}, {"target", 4}}},
                     {"result", {{"actual", 3}, {"score", 75}}}}),
            "3 of 4 days this week");
  // A count target of 2.5 is not whole, so the target counts as incomplete.
  EXPECT_EQ(
      valueOf("scoring.isTargetComplete", {{"measure", {{"kind", "howOften"}, {"target", 2.5}}}}),
      false);
  EXPECT_EQ(valueOf("scoring.levels").size(), 5u);
  EXPECT_EQ(valueOf("scoring.rhythms")[1]["words"], "2 times per week");
  EXPECT_EQ(valueOf("scoring.urgencyReasons")[3]["label"], "Helps a goal that is behind");
}

}  // namespace
}  // namespace tovrika::api
