// The Me Dos page's week board: what belongs to this Monday-to-Sunday week, each day's Me Dos,
// tasks and daily habits with the day's count, the habits of days still to come, the weekly
// habits, the Me Dos carried over from before, and when the board gives way to the first step.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "plan/dates.h"
#include "scoring/scoring_cache.h"
#include "scoring_fixture.h"
#include "views/medos/me_dos_page.h"

namespace tovrika::views::medos::me_dos_week_tests {
namespace {

using Json = nlohmann::json;

// Tests index day tiles from 0 for Monday to 6 for Sunday, so this Thursday is tile 3 and the
// three tiles after it are days still to come.
constexpr const char* kThursday = "2025-03-13";  // the week runs 2025-03-10 to 2025-03-16

// A fixture goal named for the board, active unless given a state; the tests pass only "later"
// otherwise.
plan::Goal boardGoal(const std::string& id, const std::string& scorecard, const std::string& name,
                     const std::string& state = "active") {
  plan::Goal goal = scoring_fixture::goal(id, scorecard);
  goal.name = name;
  goal.state = state;
  return goal;
}

// repeat decides where a habit shows, order sorts the actions of one goal (h0 at 1 before h1 at 2,
// w2 at 1 before w1 at 3), and doneDates are the days it was ticked.
plan::MeAction boardAction(const std::string& id, const std::string& goalId,
                           const std::string& kind, std::optional<std::string> repeat, double order,
                           std::vector<std::string> doneDates = {}) {
  plan::MeAction action;
  action.id = id;
  action.goalId = goalId;
  action.text = "Text " + id;
  action.kind = kind;
  action.repeat = std::move(repeat);
  action.order = order;
  action.doneDates = std::move(doneDates);
  return action;
}

// A task under g1 with a due day and a done flag.
plan::MeAction boardTask(const std::string& id, const std::string& due, bool done) {
  plan::MeAction task = boardAction(id, "g1", "task", std::nullopt, 0);
  task.dueDate = due;
  task.done = done;
  return task;
}

// A Me Do with or without a due day; empty scorecards leave its detail with only the priority.
plan::MeDo boardMeDo(const std::string& id, std::optional<std::string> due, double priority,
                     std::vector<std::string> scorecards = {"healthy"}, bool done = false) {
  plan::MeDo meDo;
  meDo.id = id;
  meDo.item = "Item " + id;
  meDo.due = std::move(due);
  meDo.priority = priority;
  meDo.scorecards = std::move(scorecards);
  meDo.done = done;
  return meDo;
}

// Walk more (healthy) with daily habits h0 and h1, weekly habits w1 (done Tuesday) and w2, and
// tasks due Wednesday (done), Saturday and next Monday; Call home (people, also better) with
// the daily habit hp; Save more (money) in Later with its own habit. Me Dos due Mar 3 (open
// and done), through the week, next Monday, and without a day.
plan::Plan boardPlan() {
  // h0 has no repeat yet shows every day beside the daily habits, and w1's tick on 2025-03-04
  // falls in the week before. The Me Dos fall before the week, inside it, after it and on no day,
  // so every place on the board is tried.
  plan::Plan plan;
  plan.goals = {boardGoal("g1", "healthy", "Walk more"), boardGoal("g0", "people", "Call home"),
                boardGoal("g2", "money", "Save more", "later")};
  plan.goals[1].alsoIn = {"better"};
  plan.actions = {boardAction("h1", "g1", "habit", "daily", 2, {"2025-03-10", "2025-03-12"}),
                  boardAction("w1", "g1", "habit", "weekly", 3, {"2025-03-04", "2025-03-11"}),
                  boardAction("h0", "g1", "habit", std::nullopt, 1),
                  boardTask("t1", "2025-03-12", true),
                  boardTask("t2", "2025-03-17", false),
                  boardTask("t3", "2025-03-15", false),
                  boardAction("w2", "g1", "habit", "weekly", 1),
                  boardAction("hl", "g2", "habit", "daily", 0),
                  boardAction("hp", "g0", "habit", "daily", 5, {"2025-03-11"})};
  plan::MeDo sunday = boardMeDo("sun", "2025-03-16", 5);
  sunday.goalId = "g1";
  plan.meDos = {boardMeDo("c", "2025-03-03", 5),
                boardMeDo("cd", "2025-03-03", 5, {"healthy"}, true),
                boardMeDo("wd", "2025-03-12", 9, {"healthy"}, true),
                boardMeDo("wo", "2025-03-12", 3),
                boardMeDo("next", "2025-03-17", 9),
                boardMeDo("wo3", "2025-03-12", 3),
                boardMeDo("any", std::nullopt, 4, {}),
                sunday,
                boardMeDo("wo2", "2025-03-12", 6),
                boardMeDo("ppl", "2025-03-14", 5, {"people"})};
  return plan;
}

// Builds only the week view, on Thursday unless told otherwise, with nothing lingering; the today
// argument lets WeeksRunMondayToSunday move the week.
Json pageOf(const plan::Plan& plan, std::optional<std::string> filter = std::nullopt,
            const std::string& today = kThursday) {
  scoring::ScoringCache cache;
  cache.sync(plan, today);
  return meDosPageJson(cache, plan, {std::move(filter), "week", {}});
}

std::vector<std::string> idsOf(const Json& lines) {
  std::vector<std::string> ids;
  for (const auto& line : lines) ids.push_back(line["id"]);
  return ids;
}

// Same pattern as the row lookup: a miss records a failure and returns a static null Json.
const Json& lineNamed(const Json& lines, const std::string& id) {
  for (const auto& line : lines) {
    if (line["id"] == id) return line;
  }
  static const Json none;
  ADD_FAILURE() << "no line " << id;
  return none;
}

using Ids = std::vector<std::string>;

// Past days get a "done of all" count; today and later days get null. Wednesday holds wo2, wo,
// wo3, wd, t1, hp, h0 and h1, and wd, t1 and h1 are done: 3 of 8. Monday's 1 of 3 is h1 on
// 2025-03-10 and Tuesday's is hp; w1's Tuesday tick is weekly and stays out of Tuesday's count.
// Tasks come before habits.
TEST(MeDosWeekBoard, EachDayHoldsItsMeDosTasksAndDailyHabitsAndPastDaysCountThem) {
  struct Row {
    int line;
    std::string date, weekday, shortDate;
    Json count;
    Ids meDos, actions;
  };
  const Ids habits = {"hp", "h0", "h1"};
  const Row rows[] = {
      {__LINE__, "2025-03-10", "Monday", "Mar 10", "1 of 3 done", {}, habits},
      {__LINE__, "2025-03-11", "Tuesday", "Mar 11", "1 of 3 done", {}, habits},
      // Open Me Dos first, the higher priority first, then as the plan holds them; then the
      // done one. Done: wd, the task t1 and h1.
      {__LINE__,
       "2025-03-12",
       "Wednesday",
       "Mar 12",
       "3 of 8 done",
       {"wo2", "wo", "wo3", "wd"},
       {"t1", "hp", "h0", "h1"}},
      {__LINE__, "2025-03-13", "Thursday", "Mar 13", nullptr, {}, habits},
      {__LINE__, "2025-03-14", "Friday", "Mar 14", nullptr, {"ppl"}, habits},
      {__LINE__, "2025-03-15", "Saturday", "Mar 15", nullptr, {}, {"t3", "hp", "h0", "h1"}},
      {__LINE__, "2025-03-16", "Sunday", "Mar 16", nullptr, {"sun"}, habits},
  };
  const Json board = pageOf(boardPlan())["week"];
  // ASSERT ends the test before the loop can read past a shorter days array.
  ASSERT_EQ(board["days"].size(), 7u);
  for (std::size_t i = 0; i < 7; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.line);
    const Json& day = board["days"][i];
    EXPECT_EQ(day["date"], row.date);
    EXPECT_EQ(day["weekday"], row.weekday);
    EXPECT_EQ(day["shortDate"], row.shortDate);
    EXPECT_EQ(day["today"], row.date == kThursday);
    EXPECT_EQ(day["count"], row.count);
    EXPECT_TRUE(day["empty"].is_null());
    EXPECT_EQ(idsOf(day["meDos"]), row.meDos);
    EXPECT_EQ(idsOf(day["actions"]), row.actions);
  }
}

// h1 is done only on its doneDates in the week, Monday and Wednesday. Friday to Sunday come after
// today and are locked, but Thursday, today, is not. tickDate is always the tile's own date.
TEST(MeDosWeekBoard, DailyHabitsTickOnTheirOwnDayAndAreLockedAfterToday) {
  struct Row {
    int line;
    std::size_t day;
    bool done, locked;
  };
  const Row rows[] = {
      {__LINE__, 0, true, false},  {__LINE__, 1, false, false}, {__LINE__, 2, true, false},
      {__LINE__, 3, false, false}, {__LINE__, 4, false, true},  {__LINE__, 5, false, true},
      {__LINE__, 6, false, true},
  };
  const Json board = pageOf(boardPlan())["week"];
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json& day = board["days"][row.day];
    EXPECT_EQ(lineNamed(day["actions"], "h1"),
              (Json{{"id", "h1"},
                    {"text", "Text h1"},
                    {"habit", true},
                    {"done", row.done},
                    {"locked", row.locked},
                    {"tickDate", day["date"]},
                    {"goal", {{"id", "g1"}, {"name", "Walk more"}}}}));
  }
}

// Weekly habits go to the any-time tile. One is done all week when a doneDate falls inside the
// week: w1's 2025-03-04 tick doesn't count, but its 2025-03-11 tick does and becomes its tickDate.
// An open weekly habit ticks with today.
TEST(MeDosWeekBoard, TasksAndWeeklyHabitsTickWithTheDayTheyNeed) {
  struct Row {
    int line;
    std::string id;
    std::size_t day;  // 7 for the any-time tile
    bool habit, done;
    std::string tickDate;
  };
  const Row rows[] = {
      // A task is done once, so its tick carries today whichever day shows it; never locked.
      {__LINE__, "t1", 2, false, true, kThursday},
      {__LINE__, "t3", 5, false, false, kThursday},
      // Done on Tuesday: ticked all week, and un-ticking hands Tuesday back.
      {__LINE__, "w1", 7, true, true, "2025-03-11"},
      {__LINE__, "w2", 7, true, false, kThursday},
  };
  const Json board = pageOf(boardPlan())["week"];
  EXPECT_EQ(idsOf(board["anyTime"]["actions"]), (Ids{"w2", "w1"}));
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json& lines =
        row.day == 7 ? board["anyTime"]["actions"] : board["days"][row.day]["actions"];
    const Json& line = lineNamed(lines, row.id);
    EXPECT_EQ(line["habit"], row.habit);
    EXPECT_EQ(line["done"], row.done);
    EXPECT_EQ(line["locked"], false);
    EXPECT_EQ(line["tickDate"], row.tickDate);
  }
}

// Only an open Me Do due before the week is carried, and only its detail starts with the due day.
// Inside the week the detail is the priority plus the linked goal's name, so sun shows Walk more
// instead of Healthy Me. Without a goal it shows scorecard names; with no scorecards, only the
// priority.
TEST(MeDosWeekBoard, MeDoLinesSayWhenDueOnlyWhenCarriedOver) {
  const Json board = pageOf(boardPlan())["week"];
  EXPECT_EQ(board["carried"]["heading"], "Carried over");
  EXPECT_EQ(board["carried"]["note"], "Due before this week and still open");
  EXPECT_EQ(board["carried"]["meDos"],
            (Json::array({{{"id", "c"},
                           {"item", "Item c"},
                           {"done", false},
                           {"detail", "Due Mar 3 · Priority 5 · Healthy Me"}}})));
  struct Row {
    int line;
    // Points into board, which outlives every row.
    const Json& lines;
    std::string id, detail;
  };
  const Row rows[] = {
      {__LINE__, board["days"][6]["meDos"], "sun", "Priority 5 · Walk more"},
      {__LINE__, board["days"][4]["meDos"], "ppl", "Priority 5 · Me and People"},
      {__LINE__, board["days"][2]["meDos"], "wd", "Priority 9 · Healthy Me"},
      {__LINE__, board["anyTime"]["meDos"], "any", "Priority 4"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(lineNamed(row.lines, row.id)["detail"], row.detail);
  }
  EXPECT_EQ(lineNamed(board["days"][2]["meDos"], "wd")["done"], true);
  EXPECT_EQ(board["anyTime"]["heading"], "Any time");
  EXPECT_EQ(board["anyTime"]["note"], "No set day");
  EXPECT_TRUE(board["anyTime"]["empty"].is_null());
}

// Gathers every id on the board to show four are absent. t2 and next are due 2025-03-17, in the
// following week. hl's goal is in Later, and cd was due before the week but is done, so it is not
// carried.
TEST(MeDosWeekBoard, LeavesOutWhatIsNotThisWeeksOrNotActive) {
  const Json board = pageOf(boardPlan())["week"];
  Ids everything;
  for (const auto& day : board["days"]) {
    for (const auto& id : idsOf(day["meDos"])) everything.push_back(id);
    for (const auto& id : idsOf(day["actions"])) everything.push_back(id);
  }
  for (const auto& id : idsOf(board["carried"]["meDos"])) everything.push_back(id);
  for (const auto& id : idsOf(board["anyTime"]["meDos"])) everything.push_back(id);
  for (const auto& id : idsOf(board["anyTime"]["actions"])) everything.push_back(id);
  // The task and Me Do due next Monday, the habit of a goal in Later, and the Me Do due
  // before this week but done.
  for (const std::string id : {"t2", "next", "hl", "cd"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(std::count(everything.begin(), everything.end(), id), 0);
  }
  // The Me Do due next Monday is still in the list.
  scoring::ScoringCache cache;
  const plan::Plan plan = boardPlan();
  cache.sync(plan, kThursday);
  const Json list = meDosPageJson(cache, plan, {std::nullopt, "todo", {}})["list"];
  EXPECT_EQ(std::count_if(list["rows"].begin(), list["rows"].end(),
                          [](const Json& row) { return row["id"] == "next"; }),
            1);
}

// A filter keeps active goals of that scorecard, counting alsoIn, and the Me Dos that list it.
// Healthy keeps g1's habits and the carried c, and people keeps hp and ppl. Better keeps hp
// through Call home's alsoIn but not ppl, which names only people. Money's only goal is in Later,
// so nothing shows, and the any-time tile reads "Nothing waiting".
TEST(MeDosWeekBoard, AFilterKeepsTheGoalsOfThatScorecardAndTheMeDosThatNameIt) {
  struct Row {
    int line;
    std::string filter;
    Ids monday, friday;
    bool carried;
    Ids anyTimeActions;
    Json anyTimeEmpty;
  };
  const Row rows[] = {
      {__LINE__, "healthy", {"h0", "h1"}, {}, true, {"w2", "w1"}, nullptr},
      {__LINE__, "people", {"hp"}, {"ppl"}, false, {}, "Nothing waiting"},
      // Call home also counts for the better scorecard.
      {__LINE__, "better", {"hp"}, {}, false, {}, "Nothing waiting"},
      // Save more is in Later.
      {__LINE__, "money", {}, {}, false, {}, "Nothing waiting"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json board = pageOf(boardPlan(), row.filter)["week"];
    EXPECT_EQ(idsOf(board["days"][0]["actions"]), row.monday);
    EXPECT_EQ(idsOf(board["days"][4]["meDos"]), row.friday);
    EXPECT_EQ(board["carried"].is_object(), row.carried);
    EXPECT_EQ(idsOf(board["anyTime"]["actions"]), row.anyTimeActions);
    EXPECT_EQ(board["anyTime"]["empty"], row.anyTimeEmpty);
  }
  // A past day without items says so and counts nothing.
  const Json monday = pageOf(boardPlan(), "money")["week"]["days"][0];
  EXPECT_EQ(monday["empty"], "Nothing planned");
  EXPECT_TRUE(monday["count"].is_null());
}

// The week holding today runs from its Monday: a Sunday ends the week and a Monday starts one. On
// 2025-03-16 and 2025-03-10, the Me Do due 2025-03-09 is carried, and on the Monday its detail
// reads "Due yesterday". On 2025-03-09 it sits on tile 6 and Monday's lies in the next week, so
// carried is null.
TEST(MeDosWeekBoard, WeeksRunMondayToSunday) {
  plan::Plan plan;
  plan.meDos = {boardMeDo("sunday", "2025-03-09", 5), boardMeDo("monday", "2025-03-10", 5)};
  struct Row {
    int line;
    std::string today;
    std::size_t todayTile;
    Ids carried;
    std::string detail;
  };
  const Row rows[] = {
      {__LINE__, "2025-03-16", 6, {"sunday"}, "Due Mar 9 · Priority 5 · Healthy Me"},
      {__LINE__, "2025-03-10", 0, {"sunday"}, "Due yesterday · Priority 5 · Healthy Me"},
      {__LINE__, "2025-03-09", 6, {}, ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json board = pageOf(plan, std::nullopt, row.today)["week"];
    EXPECT_EQ(board["days"][0]["weekday"], "Monday");
    EXPECT_EQ(board["days"][row.todayTile]["date"], row.today);
    EXPECT_EQ(board["days"][row.todayTile]["today"], true);
    if (row.carried.empty()) {
      EXPECT_TRUE(board["carried"].is_null());
    } else {
      EXPECT_EQ(idsOf(board["carried"]["meDos"]), row.carried);
      EXPECT_EQ(board["carried"]["meDos"][0]["detail"], row.detail);
    }
  }
}

// The board shows when anything could appear: a filter, any Me Do even long done, a task due in
// the week, or an active goal's habit, weekly ones included. An empty unfiltered plan, a task due
// the next Monday or a Later goal's habit gives the first-step panel. The week view never carries
// the list.
TEST(MeDosWeekBoard, GivesWayToTheFirstStepOnlyWhenNothingCouldShow) {
  plan::Plan active;
  active.goals = {boardGoal("g1", "healthy", "Walk more")};
  auto with = [](plan::Plan plan, plan::MeAction action) {
    plan.actions.push_back(std::move(action));
    return plan;
  };
  plan::Plan later = active;
  later.goals[0].state = "later";
  plan::Plan oldDone;
  oldDone.meDos = {boardMeDo("d", "2024-01-01", 5, {"healthy"}, true)};
  struct Row {
    int line;
    plan::Plan plan;
    std::optional<std::string> filter;
    bool board;
  };
  const Row rows[] = {
      {__LINE__, plan::Plan{}, std::nullopt, false},
      {__LINE__, plan::Plan{}, "people", true},
      {__LINE__, with(active, boardTask("t", "2025-03-17", false)), std::nullopt, false},
      {__LINE__, with(active, boardTask("t", "2025-03-16", false)), std::nullopt, true},
      {__LINE__, with(later, boardAction("h", "g1", "habit", "daily", 0)), std::nullopt, false},
      {__LINE__, with(active, boardAction("h", "g1", "habit", "weekly", 0)), std::nullopt, true},
      {__LINE__, oldDone, std::nullopt, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(row.plan, row.filter);
    EXPECT_EQ(page["week"].is_object(), row.board);
    EXPECT_EQ(page["emptyState"].is_object(), !row.board);
    EXPECT_TRUE(page["list"].is_null());
  }
}

}  // namespace
}  // namespace tovrika::views::medos::me_dos_week_tests
