#include <gtest/gtest.h>

#include "scoring/home.h"
#include "scoring_fixture.h"

// What Home lists beyond the plain views: its habit order and rhythm lines, the goals that
// most need attention, the longest goal streak and the Me Dos' due words.
namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;
using Json = nlohmann::json;

plan::MeAction habit(const std::string& id, const std::string& goalId,
                     std::optional<std::string> repeat, double order,
                     std::vector<std::string> doneDates = {}) {
  plan::MeAction a;
  a.id = id;
  a.goalId = goalId;
  a.text = "Habit " + id;
  a.kind = "habit";
  a.repeat = std::move(repeat);
  a.order = order;
  a.doneDates = std::move(doneDates);
  return a;
}

std::vector<std::string> idsOf(const std::vector<const plan::MeAction*>& list) {
  std::vector<std::string> out;
  for (const auto* a : list) out.push_back(a->id);
  return out;
}

TEST(HomeHabits, DailyFirstThenGoalOrderThenTheirOwnOrder) {
  plan::Goal later = goal("g9", "healthy", 1);
  later.state = "later";
  const std::vector<plan::Goal> goals = {goal("g2", "people", 1), goal("g1", "healthy", 1), later};
  plan::MeAction task = habit("t1", "g1", std::nullopt, 0);
  task.kind = "task";
  const std::vector<plan::MeAction> actions = {
      habit("h1", "g1", "weekly", 0), habit("h2", "g2", "daily", 1),
      habit("h3", "g1", "daily", 2),  habit("h4", "g1", std::nullopt, 1),
      habit("h5", "g9", "daily", 0),  task,
      habit("h6", "gone", "daily", 0)};
  // A habit without a repeat is done day by day; a goal set for later, a task and a habit of
  // no goal stay off the list.
  EXPECT_EQ(idsOf(homeHabits(actions, goals)), (std::vector<std::string>{"h4", "h3", "h2", "h1"}));
}

TEST(HomeHabits, RhythmLineNamesTheLatestEarlierDayOfThisWeek) {
  const std::string thursday = "2025-03-06";
  struct Row {
    int line;
    std::optional<std::string> repeat;
    std::vector<std::string> done;
    const char* words;
  };
  const Row rows[] = {
      {__LINE__, "daily", {"2025-03-04"}, "Every day"},
      {__LINE__, std::nullopt, {}, "Every day"},
      {__LINE__, "weekly", {"2025-03-04"}, "Every week, done Tuesday"},
      {__LINE__, "weekly", {"2025-03-06"}, "Every week"},  // today's tick is the checkbox
      {__LINE__, "weekly", {"2025-03-02"}, "Every week"},  // last week's Sunday
      {__LINE__,
       "weekly",
       {"2025-03-05", "2025-03-03", "2025-03-06"},
       "Every week, done Wednesday"},
      {__LINE__, "weekly", {}, "Every week"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(habitRhythmWords(habit("h", "g1", row.repeat, 0, row.done), thursday), row.words);
  }
}

TEST(HomeMeDos, DueWordsSayTheNearDaysAndTheShortDateOtherwise) {
  struct Row {
    int line;
    std::optional<std::string> due;
    std::optional<std::string> words;
  };
  const Row rows[] = {
      {__LINE__, std::nullopt, std::nullopt},    {__LINE__, "", std::nullopt},
      {__LINE__, "2025-03-05", "Due today"},     {__LINE__, "2025-03-06", "Due tomorrow"},
      {__LINE__, "2025-03-04", "Due yesterday"}, {__LINE__, "2025-03-20", "Due Mar 20"},
      {__LINE__, "2025-02-01", "Due Feb 1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan::MeDo meDo;
    meDo.due = row.due;
    EXPECT_EQ(meDoDueWords(meDo, kToday), row.words);
  }
}

// Goals scored on last week's Tuesday (a completed week) or this week (so far only).
plan::Plan scoredPlan(
    const std::vector<std::tuple<std::string, std::string, double, std::optional<double>, bool>>&
        goals) {
  plan::Plan plan;
  for (const auto& [id, scorecard, rank, score, lastWeek] : goals) {
    plan.goals.push_back(goal(id, scorecard, rank));
    plan.measures.push_back(measure("m" + id, "howMuch", 100, "week", {}, id));
    if (score) {
      plan.checkIns.push_back(checkIn("m" + id, lastWeek ? "2025-02-25" : "2025-03-04", *score));
    }
  }
  return plan;
}

TEST(HomeFocus, CompletedScoresLowestFirstThenRankThenScorecard) {
  const plan::Plan plan = scoredPlan({
      {"g1", "healthy", 1, 90, true},
      {"g2", "healthy", 2, 30, true},
      {"g3", "money", 1, 30, true},  // ties g2 on score, wins on rank
      {"g4", "better", 1, std::nullopt, false},
      {"g5", "people", 1, 10, false},  // a week so far only: no completed score
  });
  ScoringCache cache;
  cache.sync(plan, kToday);
  EXPECT_EQ(focusGoals(cache), (std::vector<std::string>{"g3", "g2", "g1"}));

  plan::Plan fewer = plan;
  fewer.goals.erase(fewer.goals.begin());  // g1 gone: the unscored follow, scorecard order
  cache.sync(fewer, kToday);
  EXPECT_EQ(focusGoals(cache), (std::vector<std::string>{"g3", "g2", "g5"}));
}

TEST(HomeAnswer, NamesTheLongestStreakFirstInOrderAndTheWordsHomeShows) {
  plan::Plan plan = scoredPlan({
      {"a", "healthy", 1, 80, true},
      {"b", "people", 1, 80, true},
      {"c", "money", 1, 80, true},
  });
  // b and c were Good the week before too: two weeks each, and b comes first.
  plan.checkIns.push_back(checkIn("mb", "2025-02-18", 80));
  plan.checkIns.push_back(checkIn("mc", "2025-02-18", 80));
  plan::MeDo late;
  late.id = "d1";
  late.item = "Pay";
  late.due = "2025-03-04";
  plan.meDos.push_back(late);
  plan::Proposal waiting, dismissed;
  dismissed.state = "dismissed";
  plan.proposals = {waiting, dismissed, waiting};

  plan.goals[1].name = "Call Mom";
  plan.checkIns.push_back(checkIn("ma", kToday, 1));  // a streak of one day, today
  plan.points.push_back({});
  plan.points.back().amount = 1;

  ScoringCache cache;
  cache.sync(plan, kToday);
  const Json home = homeJson(cache, plan, {});
  EXPECT_EQ(home["streakGoal"], (Json{{"id", "b"}, {"weeks", 2}}));
  // The day streak, then the goal with the longest run.
  EXPECT_EQ(home["dayStreakWords"], "You have checked in 1 day in a row.");
  EXPECT_EQ(home["streakWords"],
            "You have checked in 1 day in a row. Call Mom has been Good or better for 2 weeks in "
            "a row.");
  EXPECT_EQ(home["proposalsWords"], "2 proposals");
  EXPECT_EQ(home["pointsWords"], "1 point");
  EXPECT_EQ(home["todayWeekday"], "Wednesday");
  EXPECT_EQ(home["todayShortDate"], "Mar 5");
  EXPECT_EQ(home["lastWeekLabel"], "Week of Feb 24");
  EXPECT_EQ(home["overallText"], "80%");
  EXPECT_EQ(home["scorecards"][3]["scoreText"], "No score yet");
  EXPECT_EQ(home["goals"][0]["scoreText"], "80%");
  EXPECT_EQ(home["proposalsWaiting"], 2);
  ASSERT_EQ(home["meDos"].size(), 1u);
  EXPECT_EQ(home["meDos"][0]["dueWords"], "Due yesterday");
  EXPECT_EQ(home["meDos"][0]["reasonLabel"], "Overdue");
}

TEST(HomeAnswer, NoStreakLineWithoutAGoodWeek) {
  const plan::Plan plan = scoredPlan({{"a", "healthy", 1, 40, true}});
  ScoringCache cache;
  cache.sync(plan, kToday);
  const Json home = homeJson(cache, plan, {});
  EXPECT_EQ(home["streakGoal"], nullptr);
  EXPECT_EQ(home["streakWords"], home["dayStreakWords"]);
}

}  // namespace
}  // namespace tovrika::scoring
