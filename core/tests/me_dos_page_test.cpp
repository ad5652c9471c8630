// The Me Dos page's list view: the ranked to-do rows with their reasons, rows just ticked held
// at their place, the done list, the scorecard chips and their counts, every empty text, and
// the door's refusals.
#include "views/medos/me_dos_page.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "door_calls.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "scoring_fixture.h"

namespace tovrika::views::medos::me_dos_page_tests {
namespace {

using Json = nlohmann::json;
using scoring_fixture::kToday;  // Wednesday 2025-03-05

// Milliseconds per day; this turns the day count from dates::dayNumber into the millisecond times
// stored in createdAt and doneAt.
constexpr double kDayMillis = 86400000;

// Noon (UTC) of a day: the same calendar day wherever the tests run.
double middayOf(const std::string& date) {
  // The optional from dayNumber is dereferenced unchecked, so callers pass only well-formed dates.
  // Adding half a day lands on noon, away from both midnights.
  return static_cast<double>(*dates::dayNumber(date)) * kDayMillis + kDayMillis / 2;
}

// Gives every Me Do the same createdAt, so rows differ only in priority, scorecards and due. The
// defaults are the healthy scorecard and no due, which the page shows as "Any time".
plan::MeDo listMeDo(const std::string& id, double priority,
                    std::vector<std::string> scorecards = {"healthy"},
                    std::optional<std::string> due = std::nullopt) {
  plan::MeDo meDo;
  meDo.id = id;
  meDo.item = "Item " + id;
  meDo.priority = priority;
  meDo.scorecards = std::move(scorecards);
  meDo.due = std::move(due);
  meDo.createdAt = middayOf("2025-01-01");
  return meDo;
}

// Without a day, doneAt stays unset; the done list then shows plain "Done" and puts the row last.
plan::MeDo doneMeDo(plan::MeDo meDo, std::optional<std::string> doneOn) {
  meDo.done = true;
  if (doneOn) meDo.doneAt = middayOf(*doneOn);
  return meDo;
}

// The money scorecard renamed, so rows and texts show current names.
plan::Plan withWallet(plan::Plan plan) {
  // Only money is in the map, yet the other scorecards still read Healthy Me, Me and People and A
  // Better Me in these tests. So an entry changes only the scorecard it names.
  plan::ScorecardSetup wallet;
  wallet.name = "My Wallet";
  wallet.question = "Is the way I am living working?";
  wallet.areas = {"Earn", "Spend", "Save"};
  wallet.hue = "cobalt";
  plan.scorecards = plan::Map<plan::ScorecardSetup>{{"money", wallet}};
  return plan;
}

// Each call syncs a fresh ScoringCache to kToday before building the page, so no scoring state
// carries between rows. The options go in as filter, show, then lingering.
Json pageOf(const plan::Plan& plan, const std::string& show,
            std::optional<std::string> filter = std::nullopt,
            std::vector<Lingering> lingering = {}) {
  scoring::ScoringCache cache;
  cache.sync(plan, kToday);
  return meDosPageJson(cache, plan, {std::move(filter), show, std::move(lingering)});
}

// Ids in the page's row order, which the ordering tests compare as a whole.
std::vector<std::string> rowIds(const Json& page) {
  std::vector<std::string> ids;
  for (const auto& row : page["list"]["rows"]) ids.push_back(row["id"]);
  return ids;
}

// On a miss it records a failure and returns a static null Json, so the later field checks read
// null rather than a dangling reference.
const Json& rowNamed(const Json& page, const std::string& id) {
  for (const auto& row : page["list"]["rows"]) {
    if (row["id"] == id) return row;
  }
  static const Json none;
  ADD_FAILURE() << "no row " << id;
  return none;
}

// Walk more is behind pace: 50% of its weekly count, then 35%.
plan::Plan behindGoalPlan() {
  // One healthy goal g1 with a weekly howOften measure of 100. The two check-ins keep it behind,
  // which gives a Me Do linked to g1 the helpsBehindGoal reason.
  plan::Plan plan;
  plan::Goal walk = scoring_fixture::goal("g1", "healthy", 1, "2025-01-06", "2025-12-31");
  walk.name = "Walk more";
  plan.goals = {walk};
  plan.measures = {scoring_fixture::measure("m1", "howOften", 100, "week", std::nullopt, "g1")};
  plan.checkIns = {scoring_fixture::checkIn("m1", "2025-02-17", 50),
                   scoring_fixture::checkIn("m1", "2025-02-24", 35)};
  return plan;
}

// Seven open Me Dos in scrambled plan order; the table gives the page order. Dated rows show their
// day with the hidden prefix "Due " and are not muted, while undated rows show a muted "Any time".
// Priority 9 alone earns highPriority; the plain priority-3 row, with no date and no goal, gets no
// reason.
TEST(MeDosPageList, OpenRowsComeRankedWithTheirDueDayAndReason) {
  plan::Plan plan = behindGoalPlan();
  plan::MeDo helps = listMeDo("helps", 5);
  helps.goalId = "g1";
  plan.meDos = {listMeDo("later", 3),
                listMeDo("soon", 5, {"healthy"}, "2025-03-07"),
                listMeDo("urgent", 9),
                helps,
                listMeDo("today", 1, {"healthy"}, "2025-03-05"),
                listMeDo("tomorrow", 1, {"healthy"}, "2025-03-06"),
                listMeDo("overdue", 5, {"healthy"}, "2025-03-04")};
  struct Row {
    int line;
    std::string id;
    std::string side;
    Json hiddenPrefix;
    bool muted;
    Json reason, label;
  };
  const Row rows[] = {
      {__LINE__, "overdue", "Yesterday", "Due ", false, "overdue", "Overdue"},
      {__LINE__, "soon", "Mar 7", "Due ", false, "dueSoon", "Due soon"},
      {__LINE__, "urgent", "Any time", nullptr, true, "highPriority", "High priority"},
      // Level at 16 with the Me Do due today: the dated one first.
      {__LINE__, "today", "Today", "Due ", false, "dueToday", "Due today"},
      {__LINE__, "helps", "Any time", nullptr, true, "helpsBehindGoal",
       "Helps a goal that is behind"},
      {__LINE__, "tomorrow", "Tomorrow", "Due ", false, "dueSoon", "Due soon"},
      {__LINE__, "later", "Any time", nullptr, true, nullptr, nullptr},
  };
  // The to-do view, unfiltered, with nothing lingering.
  const Json page = pageOf(plan, "todo");
  std::vector<std::string> expected;
  for (const auto& row : rows) expected.push_back(row.id);
  EXPECT_EQ(rowIds(page), expected);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json& got = rowNamed(page, row.id);
    EXPECT_EQ(got["side"]["text"], row.side);
    EXPECT_EQ(got["side"]["hiddenPrefix"], row.hiddenPrefix);
    EXPECT_EQ(got["side"]["muted"], row.muted);
    EXPECT_EQ(got["done"], false);
    EXPECT_EQ(got["lingering"], false);
    // reason is either null or an object pairing the reason code with its label.
    if (row.reason.is_null()) {
      EXPECT_TRUE(got["reason"].is_null());
    } else {
      EXPECT_EQ(got["reason"], (Json{{"reason", row.reason}, {"label", row.label}}));
    }
  }
  EXPECT_EQ(page["list"]["heading"], "To Do for Me");
  EXPECT_EQ(page["list"]["note"],
            "In order of due date, priority, and whether it helps a goal that is behind");
  // Rows exist, so there is no empty text.
  EXPECT_TRUE(page["list"]["empty"].is_null());
}

// Done rows sort by doneAt, newest first. A tick stamped after today still sorts first and reads
// "Done tomorrow", and one with no doneAt comes last as "Done". The open Me Do is left out, and
// the done one that had a due date shows only its done day.
TEST(MeDosPageList, DoneRowsGoNewestFirstAndSayWhenTheyWereDone) {
  plan::Plan plan;
  plan.meDos = {doneMeDo(listMeDo("never", 5), std::nullopt),
                doneMeDo(listMeDo("march1", 5), "2025-03-01"),
                doneMeDo(listMeDo("today", 5, {"healthy"}, "2025-03-05"), "2025-03-05"),
                listMeDo("open", 5), doneMeDo(listMeDo("yesterday", 5), "2025-03-04"),
                // A clock set wrong can stamp a tick ahead of today.
                doneMeDo(listMeDo("tomorrow", 5), "2025-03-06")};
  struct Row {
    int line;
    std::string id, side;
  };
  const Row rows[] = {
      {__LINE__, "tomorrow", "Done tomorrow"},
      {__LINE__, "today", "Done today"},
      {__LINE__, "yesterday", "Done yesterday"},
      {__LINE__, "march1", "Done Mar 1"},
      {__LINE__, "never", "Done"},
  };
  const Json page = pageOf(plan, "done");
  std::vector<std::string> expected;
  for (const auto& row : rows) expected.push_back(row.id);
  EXPECT_EQ(rowIds(page), expected);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json& got = rowNamed(page, row.id);
    // A done row's side never has a hidden prefix and is never muted.
    EXPECT_EQ(got["side"], (Json{{"text", row.side}, {"hiddenPrefix", nullptr}, {"muted", false}}));
    EXPECT_EQ(got["done"], true);
    EXPECT_TRUE(got["reason"].is_null());
  }
  EXPECT_EQ(page["list"]["heading"], "Done");
  EXPECT_EQ(page["list"]["note"], "Most recent first");
}

// Row scorecards keep the Me Do's own order, drop an id the plan doesn't know and take current
// names, so money reads My Wallet. A goal in Later is still named on the row, but a goalId that
// matches no goal gives null. A motivation of only whitespace shows as null.
TEST(MeDosPageList, RowsNameTheirScorecardsGoalAndWhyAsTheyAreNow) {
  plan::Plan plan = withWallet(behindGoalPlan());
  plan::Goal later = scoring_fixture::goal("g2", "money");
  later.name = "Pay off the card";
  later.state = "later";
  plan.goals.push_back(later);
  plan::MeDo linked = listMeDo("linked", 5, {"money", "healthy", "nowhere"});
  linked.goalId = "g2";
  linked.motivation = "So the card stops costing me";
  plan::MeDo lost = listMeDo("lost", 4, {});
  lost.goalId = "gone";
  lost.motivation = "  \n ";
  plan.meDos = {linked, lost};
  const Json page = pageOf(plan, "todo");
  const Json& first = rowNamed(page, "linked");
  EXPECT_EQ(first["scorecards"], (Json::array({{{"id", "money"}, {"name", "My Wallet"}},
                                               {{"id", "healthy"}, {"name", "Healthy Me"}}})));
  EXPECT_EQ(first["goal"], (Json{{"id", "g2"}, {"name", "Pay off the card"}}));
  EXPECT_EQ(first["motivation"], "So the card stops costing me");
  EXPECT_EQ(first["priority"], 5);
  EXPECT_EQ(first["item"], "Item linked");
  const Json& second = rowNamed(page, "lost");
  EXPECT_EQ(second["scorecards"], Json::array());
  EXPECT_TRUE(second["goal"].is_null());
  EXPECT_TRUE(second["motivation"].is_null());
}

// Five open Me Dos a to e ranked by priority, and two just ticked: c (healthy, third before
// its tick) and f (people).
plan::Plan lingeringPlan() {
  // By priority the open order is a, b, d, e. So c, at 8, would have stood third, and f, at 5,
  // last.
  plan::Plan plan;
  plan.meDos = {listMeDo("a", 10, {"healthy", "people"}),
                listMeDo("b", 9),
                doneMeDo(listMeDo("c", 8), "2025-03-05"),
                listMeDo("d", 7, {"people"}),
                listMeDo("e", 6),
                doneMeDo(listMeDo("f", 5, {"people"}), "2025-03-05")};
  return plan;
}

// Each lingering entry pairs an id with its place before the tick. Entries go back in order of
// place: with c at 2 and f at 0, f goes in first and c then lands third. Named twice, only the
// lower place counts, so c at 3 and 1 lands second. With people, c at 1 drops out and f at 1 lands
// between a and d.
TEST(MeDosPageList, JustTickedRowsStayWhereTheyWereWhileTheyStillFit) {
  struct Row {
    int line;
    std::optional<std::string> filter;
    std::vector<Lingering> lingering;
    std::vector<std::string> ids;
  };
  const Row rows[] = {
      {__LINE__, std::nullopt, {}, {"a", "b", "d", "e"}},
      // The third row, ticked, stays third.
      {__LINE__, std::nullopt, {{"c", 2}}, {"a", "b", "c", "d", "e"}},
      {__LINE__, std::nullopt, {{"c", 0}}, {"c", "a", "b", "d", "e"}},
      // A place past the end puts it last.
      {__LINE__, std::nullopt, {{"c", 40}}, {"a", "b", "d", "e", "c"}},
      // Put back in the order of their places, so each lands where it was.
      {__LINE__, std::nullopt, {{"c", 2}, {"f", 0}}, {"f", "a", "c", "b", "d", "e"}},
      // A filter the row no longer passes drops it.
      {__LINE__, "people", {{"c", 1}}, {"a", "d"}},
      {__LINE__, "people", {{"f", 1}, {"c", 0}}, {"a", "f", "d"}},
      // Un-ticked (open again), gone from the plan, or named twice: it holds one place only.
      {__LINE__, std::nullopt, {{"b", 0}}, {"a", "b", "d", "e"}},
      {__LINE__, std::nullopt, {{"gone", 0}}, {"a", "b", "d", "e"}},
      {__LINE__, std::nullopt, {{"c", 3}, {"c", 1}}, {"a", "c", "b", "d", "e"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // lingeringPlan is rebuilt for every row.
    const Json page = pageOf(lingeringPlan(), "todo", row.filter, row.lingering);
    EXPECT_EQ(rowIds(page), row.ids);
    for (const auto& got : page["list"]["rows"]) {
      // Only c and f are done, so only they can be held, and a held row is both lingering and
      // done.
      const bool held = got["id"] == "c" || got["id"] == "f";
      EXPECT_EQ(got["lingering"], held) << got["id"];
      EXPECT_EQ(got["done"], held) << got["id"];
      if (held) {
        EXPECT_TRUE(got["reason"].is_null());
        EXPECT_EQ(got["side"]["text"], "Done today");
      }
    }
  }
}

// Counts in chip order: All, then healthy, people, money and better.
std::vector<Json> chipCounts(const Json& page) {
  std::vector<Json> counts;
  for (const auto& chip : page["chips"]) counts.push_back(chip["count"]);
  return counts;
}

// Open: two healthy (one also people) and one people. Done: one money, one healthy.
plan::Plan chipPlan() {
  // withWallet renames money, so its chip reads My Wallet.
  plan::Plan plan = withWallet(plan::Plan{});
  plan.meDos = {listMeDo("o1", 5, {"healthy", "people"}), listMeDo("o2", 5, {"healthy"}),
                listMeDo("o3", 5, {"people"}), doneMeDo(listMeDo("d1", 5, {"money"}), "2025-03-04"),
                doneMeDo(listMeDo("d2", 5, {"healthy"}), "2025-03-03")};
  return plan;
}

// To do counts the open pool: All 3, healthy 2 (o1, o2) and people 2 (o1, o3). Money and better
// have none and show null, not 0. Done counts 2, with healthy 1 and money 1. The filter never
// changes a count, and showLabels stay "To do 3" and "Done 2" in every view.
TEST(MeDosPageChips, CountTheShownPoolWhateverTheFilterWhileTheChoicesCountEverything) {
  struct Row {
    int line;
    std::string show;
    std::optional<std::string> filter;
    std::vector<Json> counts;  // All, healthy, people, money, better
  };
  const Row rows[] = {
      {__LINE__, "todo", std::nullopt, {3, 2, 2, nullptr, nullptr}},
      {__LINE__, "todo", "money", {3, 2, 2, nullptr, nullptr}},
      {__LINE__, "done", std::nullopt, {2, 1, nullptr, 1, nullptr}},
      {__LINE__, "done", "people", {2, 1, nullptr, 1, nullptr}},
      // The board counts the open Me Dos, as the to-do list does.
      {__LINE__, "week", "healthy", {3, 2, 2, nullptr, nullptr}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(chipPlan(), row.show, row.filter);
    EXPECT_EQ(chipCounts(page), row.counts);
    EXPECT_EQ(page["showLabels"],
              (Json{{"todo", "To do 3"}, {"done", "Done 2"}, {"week", "This week"}}));
  }
  const Json page = pageOf(chipPlan(), "todo");
  std::vector<Json> chips;
  // Each chip as an id and name pair; All has a null id.
  for (const auto& chip : page["chips"]) chips.push_back({chip["id"], chip["name"]});
  EXPECT_EQ(chips, (std::vector<Json>{{nullptr, "All"},
                                      {"healthy", "Healthy Me"},
                                      {"people", "Me and People"},
                                      {"money", "My Wallet"},
                                      {"better", "A Better Me"}}));
}

// A goal action for the chip test; only its kind, goal and due date matter there.
plan::MeAction weekAction(const std::string& id, const std::string& goalId, const std::string& kind,
                          std::optional<std::string> dueDate) {
  plan::MeAction action;
  action.id = id;
  action.goalId = goalId;
  action.text = "Text " + id;
  action.kind = kind;
  action.dueDate = std::move(dueDate);
  return action;
}

// Chips appear with any Me Do, even a done one. Without Me Dos they appear only on the week board,
// and only when an active goal has a habit or a task with some due date. A Later goal, an unknown
// goal id or an undated task is not enough. hasAny follows only whether the plan has Me Dos.
TEST(MeDosPageChips, ShowWithAnyMeDoOrOnTheBoardWithAHabitOrDatedTaskOfAnActiveGoal) {
  plan::Plan active;
  active.goals = {scoring_fixture::goal("g1")};
  plan::Plan later = active;
  later.goals[0].state = "later";
  auto with = [](plan::Plan plan, plan::MeAction action) {
    plan.actions.push_back(std::move(action));
    return plan;
  };
  plan::Plan oneDone;
  oneDone.meDos = {doneMeDo(listMeDo("d", 5), "2025-03-01")};
  struct Row {
    int line;
    plan::Plan plan;
    std::string show;
    bool shown;
  };
  const Row rows[] = {
      {__LINE__, plan::Plan{}, "todo", false},
      {__LINE__, plan::Plan{}, "week", false},
      {__LINE__, oneDone, "todo", true},
      {__LINE__, with(active, weekAction("h", "g1", "habit", std::nullopt)), "week", true},
      {__LINE__, with(active, weekAction("h", "g1", "habit", std::nullopt)), "todo", false},
      // A task due any day counts, even one far from this week.
      {__LINE__, with(active, weekAction("t", "g1", "task", "2026-08-01")), "week", true},
      {__LINE__, with(active, weekAction("t", "g1", "task", std::nullopt)), "week", false},
      {__LINE__, with(later, weekAction("h", "g1", "habit", std::nullopt)), "week", false},
      {__LINE__, with(active, weekAction("h", "elsewhere", "habit", std::nullopt)), "week", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(row.plan, row.show);
    EXPECT_EQ(page["chips"].is_array(), row.shown);
    EXPECT_EQ(page["hasAny"], !row.plan.meDos.empty());
  }
  // Nothing open: "All" shows no count.
  EXPECT_TRUE(pageOf(oneDone, "todo")["chips"][0]["count"].is_null());
}

// A filtered to-do list whose filter hides open Me Dos names the scorecard and sets showAll. With
// nothing open at all it shows the all-clear text whatever the filter. The done view has its own
// texts, and neither done row sets showAll.
TEST(MeDosPageList, SaysWhyItIsEmpty) {
  plan::Plan allDone = withWallet(plan::Plan{});
  allDone.meDos = {doneMeDo(listMeDo("d", 5, {"healthy"}), "2025-03-04")};
  plan::Plan openHealthy = withWallet(plan::Plan{});
  openHealthy.meDos = {listMeDo("o", 5, {"healthy"})};
  const std::string allClear = "All clear. Add a Me Do when the next thing comes up.";
  struct Row {
    int line;
    plan::Plan plan;
    std::string show;
    std::optional<std::string> filter;
    std::string text;
    bool showAll;
  };
  const Row rows[] = {
      {__LINE__, openHealthy, "todo", "money", "Nothing to do for My Wallet right now.", true},
      {__LINE__, allDone, "todo", std::nullopt, allClear, false},
      // Nothing open anywhere: clearing the filter would show nothing more.
      {__LINE__, allDone, "todo", "money", allClear, false},
      {__LINE__, openHealthy, "done", std::nullopt,
       "Nothing done yet. Tick a Me Do and it lands here.", false},
      {__LINE__, allDone, "done", "money", "Nothing done for My Wallet yet.", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json page = pageOf(row.plan, row.show, row.filter);
    EXPECT_EQ(page["list"]["rows"], Json::array());
    EXPECT_EQ(page["list"]["empty"], (Json{{"text", row.text}, {"showAll", row.showAll}}));
    // These plans hold Me Dos, so the list stays and the first-step panel is null.
    EXPECT_TRUE(page["emptyState"].is_null());
  }
}

// With no Me Dos, the to-do and done views drop list, week and chips for the emptyState panel.
// showLabels still count, giving "To do 0".
TEST(MeDosPageList, APlanWithoutMeDosShowsTheFirstStepInsteadOfAList) {
  const Json emptyState = {
      {"heading", "Add your first Me Do"},
      {"text",
       "A Me Do is a to-do that remembers why it matters. Start with one thing that has been on "
       "your mind."},
      {"button", "Add a Me Do"}};
  for (const std::string show : {"todo", "done"}) {
    SCOPED_TRACE(show);
    const Json page = pageOf(plan::Plan{}, show);
    EXPECT_TRUE(page["list"].is_null());
    EXPECT_TRUE(page["week"].is_null());
    EXPECT_TRUE(page["chips"].is_null());
    EXPECT_EQ(page["emptyState"], emptyState);
    EXPECT_EQ(page["hasAny"], false);
    EXPECT_EQ(page["showLabels"]["todo"], "To do 0");
  }
  const Json page = pageOf(plan::Plan{}, "todo");
  EXPECT_EQ(page["title"], "Me Dos");
  EXPECT_EQ(page["intro"],
            "To-dos with a reason. Each one knows why it matters and which side of your life it "
            "serves.");
  EXPECT_EQ(page["addLabel"], "Add a Me Do");
}

// The door, on the session's plan.
class MeDosPageDoor : public ::testing::Test {
 protected:
  // Pins today to kToday and makes lingeringPlan the session plan, since the door answers from the
  // session plan. TearDown puts back a new plan and clears the date override so later tests don't
  // see either.
  void SetUp() override {
    dates::setTodayOverride(std::string(kToday));
    plan::putSessionPlan(lingeringPlan());
  }
  void TearDown() override {
    plan::putSessionPlan(plan::newPlan());
    dates::setTodayOverride(std::nullopt);
  }
};

// The error names the first bad argument. Show is checked for presence, type and value, then
// filter for type and for naming a scorecard. Lingering must be a list of objects, each with an id
// and a whole index of 0 or more.
TEST_F(MeDosPageDoor, RefusesArgumentsThePageCannotSend) {
  struct Row {
    int line;
    Json args;
    std::string error;
  };
  const Json none = Json::array();
  const Row rows[] = {
      {__LINE__, {{"lingering", none}}, "The argument \"show\" is missing."},
      {__LINE__, {{"show", 1}, {"lingering", none}}, "The argument \"show\" must be text."},
      {__LINE__,
       {{"show", "list"}, {"lingering", none}},
       "The argument \"show\" must be \"todo\", \"done\" or \"week\"."},
      {__LINE__,
       {{"show", "todo"}, {"filter", 2}, {"lingering", none}},
       "The argument \"filter\" must be text."},
      {__LINE__,
       {{"show", "todo"}, {"filter", "work"}, {"lingering", none}},
       "The argument \"filter\" must be a scorecard id or null."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", "c"}},
       "The argument \"lingering\" must be a list."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", Json::array({"c"})}},
       "Each lingering row must be an object."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", Json::array({{{"index", 0}}})}},
       "The argument \"id\" is missing."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", Json::array({{{"id", "c"}, {"index", "2"}}})}},
       "The argument \"index\" must be a number."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", Json::array({{{"id", "c"}, {"index", 1.5}}})}},
       "The argument \"index\" must be a whole number."},
      {__LINE__,
       {{"show", "todo"}, {"lingering", Json::array({{{"id", "c"}, {"index", -1}}})}},
       "The argument \"index\" must be 0 or more."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json answer = testing_support::answerOf("views.meDosPage", row.args);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], row.error);
  }
}

// On the session's lingeringPlan, c held at index 2 comes back third, as in the list tests.
TEST_F(MeDosPageDoor, AnswersFromTheSessionPlanWithTheRowsHeld) {
  const Json page = testing_support::valueOf(
      "views.meDosPage", {{"show", "todo"},
                          {"filter", nullptr},
                          {"lingering", Json::array({{{"id", "c"}, {"index", 2}}})}});
  EXPECT_EQ(rowIds(page), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
  // A place too large for any list still lands last.
  const Json far = testing_support::valueOf(
      "views.meDosPage",
      {{"show", "todo"},
       {"filter", "healthy"},
       {"lingering", Json::array({{{"id", "c"}, {"index", 9007199254740991.0}}})}});
  // With the healthy filter, d (people only) drops out, leaving a, b and e. c at 2^53 − 1, the
  // largest whole number a double holds exactly, still goes after them.
  EXPECT_EQ(rowIds(far), (std::vector<std::string>{"a", "b", "e", "c"}));
}

// The page is built before the tick, so its doneToast must foresee the points. After toggling a
// through plan.dispatch, the session plan's point amounts are summed, truncated to int and
// compared with the toast.
TEST_F(MeDosPageDoor, TheToastSaysWhatATickEarns) {
  const Json page = testing_support::valueOf("views.meDosPage", {{"show", "todo"}});
  testing_support::valueOf("plan.dispatch", {{"name", "toggleMeDo"}, {"args", {{"id", "a"}}}});
  double earned = 0;
  for (const auto& entry : plan::sessionPlan().points) earned += entry.amount;
  EXPECT_EQ(page["doneToast"], "Done. " + std::to_string(static_cast<int>(earned)) + " points");
}

}  // namespace
}  // namespace tovrika::views::medos::me_dos_page_tests
