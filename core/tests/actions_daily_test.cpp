/*
 * Tests of the everyday plan actions: adding and toggling Me Actions, Me Dos with their priority
 * and points, journal entries, keepsakes and lists, merging updates, and removal by id. Each test
 * drives the plan only through act and reads back either the plan's fields or its JSON form. This
 * checks the returned record, the stored record and the written JSON against each other. The
 * fixture clock starts at kNow and later moves it on, which is how creation, done and edit times
 * are told apart.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using DailyActions = ActionsTest;

// Rows run in order against one plan, so order is counted per goal: a's actions take 0, 1 and 2,
// while b's first starts again at 0. Text is trimmed, a habit given no repeat becomes daily, and a
// task given a repeat drops it.
TEST_F(DailyActions, AddActionTrimsCountsOrderPerGoalAndRepeatsOnlyHabits) {
  std::string a = addGoal("healthy");
  std::string b = addGoal("money");
  struct Row {
    int line;
    std::string goal;
    Json fields;
    Json expected;  // the action without its id
  };
  const Row rows[] = {
      {__LINE__,
       a,
       {{"text", "  Stretch "}, {"kind", "habit"}},
       {{"goalId", a},
        {"text", "Stretch"},
        {"kind", "habit"},
        {"repeat", "daily"},
        {"doneDates", Json::array()},
        {"done", false},
        {"order", 0},
        {"createdAt", kNow}}},
      {__LINE__,
       a,
       {{"text", "Long walk"}, {"kind", "habit"}, {"repeat", "weekly"}, {"note", "Sundays"}},
       {{"goalId", a},
        {"text", "Long walk"},
        {"kind", "habit"},
        {"repeat", "weekly"},
        {"note", "Sundays"},
        {"doneDates", Json::array()},
        {"done", false},
        {"order", 1},
        {"createdAt", kNow}}},
      {__LINE__,
       b,
       {{"text", "Open an account"},
        {"kind", "task"},
        {"repeat", "weekly"},
        {"dueDate", "2025-03-20"},
        {"link", "https://bank.example"}},
       {{"goalId", b},
        {"text", "Open an account"},
        {"kind", "task"},
        {"dueDate", "2025-03-20"},
        {"link", "https://bank.example"},
        {"doneDates", Json::array()},
        {"done", false},
        {"order", 0},
        {"createdAt", kNow}}},
      {__LINE__,
       a,
       {{"text", "Buy shoes"}, {"kind", "task"}},
       {{"goalId", a},
        {"text", "Buy shoes"},
        {"kind", "task"},
        {"doneDates", Json::array()},
        {"done", false},
        {"order", 2},
        {"createdAt", kNow}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Json made = act("addAction", {{"goalId", row.goal}, {"fields", row.fields}});
    // The returned record must equal the stored one in JSON form, so the caller sees exactly what
    // was kept.
    EXPECT_EQ(made, toJson(plan.actions.back()));
    // Action ids begin with "a" and the rest is not fixed, so the id is erased before the
    // comparison.
    EXPECT_EQ(made["id"].get<std::string>().substr(0, 1), "a");
    made.erase("id");
    EXPECT_EQ(made, row.expected);
  }
}

// Each row adds a fresh action, toggles its listed days in order, then checks the kept dates and
// the done flag. A task holds at most one date: toggling it while done clears it on any day, and a
// third toggle sets the newest day. A habit toggles each day in and out, and its done flag stays
// false. A weekly habit treats any two days of the same Monday-to-Sunday week as one slot. Kept
// dates stay in the order toggled, not sorted.
TEST_F(DailyActions, ToggleActionDoneByKind) {
  std::string goal = addGoal("healthy");
  struct Row {
    int line;
    Json fields;
    std::vector<const char*> toggles;  // the days toggled, in order
    std::vector<std::string> doneDates;
    bool done;
  };
  const Row rows[] = {
      {__LINE__, {{"text", "t"}, {"kind", "task"}}, {"2025-03-05"}, {"2025-03-05"}, true},
      {__LINE__, {{"text", "t"}, {"kind", "task"}}, {"2025-03-05", "2025-03-07"}, {}, false},
      {__LINE__,
       {{"text", "t"}, {"kind", "task"}},
       {"2025-03-05", "2025-03-07", "2025-03-09"},
       {"2025-03-09"},
       true},
      {__LINE__,
       {{"text", "h"}, {"kind", "habit"}},
       {"2025-03-03", "2025-03-05"},
       {"2025-03-03", "2025-03-05"},
       false},
      {__LINE__,
       {{"text", "h"}, {"kind", "habit"}},
       {"2025-03-03", "2025-03-05", "2025-03-03"},
       {"2025-03-05"},
       false},
      // Monday, then Thursday of the same week: the week is undone.
      {__LINE__,
       {{"text", "w"}, {"kind", "habit"}, {"repeat", "weekly"}},
       {"2025-03-03", "2025-03-06"},
       {},
       false},
      // Sunday belongs to the week that began the Monday before.
      {__LINE__,
       {{"text", "w"}, {"kind", "habit"}, {"repeat", "weekly"}},
       {"2025-03-02", "2025-03-03", "2025-03-09"},
       {"2025-03-02"},
       false},
      {__LINE__,
       {{"text", "w"}, {"kind", "habit"}, {"repeat", "weekly"}},
       {"2025-02-26", "2025-03-05"},
       {"2025-02-26", "2025-03-05"},
       false},
      // The next Monday starts a week of its own.
      {__LINE__,
       {{"text", "w"}, {"kind", "habit"}, {"repeat", "weekly"}},
       {"2025-03-10", "2025-03-03"},
       {"2025-03-10", "2025-03-03"},
       false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    std::string id = act("addAction", {{"goalId", goal}, {"fields", row.fields}})["id"];
    for (const char* day : row.toggles) act("toggleActionDone", {{"id", id}, {"date", day}});
    const MeAction& action = plan.actions.back();
    EXPECT_EQ(action.doneDates, row.doneDates);
    EXPECT_EQ(action.done, row.done);
  }
}

TEST_F(DailyActions, ToggleActionDoneCountsTodayWhenNoDayIsGiven) {
  std::string goal = addGoal("healthy");
  std::string id =
      act("addAction", {{"goalId", goal}, {"fields", {{"text", "h"}, {"kind", "habit"}}}})["id"];
  // With no date given, the toggle counts the fixture's today, kToday.
  act("toggleActionDone", {{"id", id}});
  EXPECT_EQ(plan.actions.back().doneDates, List<Text>{kToday});
}

// Priority defaults to 5, halves round up, and the value is held between 1 and 10. For example,
// 6.5 gives 7 and 6.49 gives 6; 0.4 and -3 give 1; 10.5 and 42 give 10.
TEST_F(DailyActions, AddMeDoRoundsAndBoundsThePriorityAndKeepsFourScorecards) {
  struct Row {
    int line;
    Json priority;  // null: not given
    double expected;
  };
  const Row rows[] = {
      {__LINE__, nullptr, 5}, {__LINE__, 7, 7},   {__LINE__, 6.5, 7},
      {__LINE__, 6.49, 6},    {__LINE__, 0.4, 1}, {__LINE__, -3, 1},
      {__LINE__, 10.5, 10},   {__LINE__, 42, 10}, {__LINE__, 1.5, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Json fields = {{"item", "Call the bank"}};
    // A null priority in the row stands for leaving the field out, so the default of 5 is checked
    // too.
    if (!row.priority.is_null()) fields["priority"] = row.priority;
    Json made = act("addMeDo", {{"fields", fields}});
    EXPECT_EQ(made["priority"], row.expected);
  }

  // Five scorecards, with "people" given twice, come back as the first four in the order given.
  // The item is trimmed, and the optional texts are kept as written.
  Json made = act("addMeDo", {{"fields",
                               {{"item", "  Plan the trip "},
                                {"scorecards", {"people", "money", "better", "healthy", "people"}},
                                {"description", "Summer"},
                                {"start", "2025-03-06"},
                                {"due", "2025-04-01"},
                                {"motivation", "Rest"},
                                {"ifNot", "No holiday"}}}});
  Json rest = made;
  EXPECT_EQ(rest["id"].get<std::string>().substr(0, 1), "d");
  rest.erase("id");
  EXPECT_EQ(rest, (Json{{"item", "Plan the trip"},
                        {"description", "Summer"},
                        {"start", "2025-03-06"},
                        {"due", "2025-04-01"},
                        {"priority", 5},
                        {"scorecards", {"people", "money", "better", "healthy"}},
                        {"motivation", "Rest"},
                        {"ifNot", "No holiday"},
                        {"done", false},
                        {"createdAt", kNow}}));
  EXPECT_EQ(toJson(plan.meDos.back()), made);
  // With no scorecards given, the field is still written, as an empty list.
  EXPECT_EQ(act("addMeDo", {{"fields", {{"item", "x"}}}})["scorecards"], Json::array());
}

// Each round marks the Me Do done, which adds a second points entry of 2 with the reason "Me Do
// done". Undoing it removes that entry and the done time, leaving only the earlier entry at index
// 0, so three rounds add no points.
TEST_F(DailyActions, AMeDoDoneAndUndoneThreeTimesLeavesNoPointsAndNoDoneTime) {
  std::string id = act("addMeDo", {{"fields", {{"item", "Call Mom"}}}})["id"];
  act("addPoints", {{"reason", "Evaluation"}, {"amount", 3}});
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    // The clock moves further each round, so doneAt must show the latest completion, not the
    // first.
    later(kDay * (round + 1));
    act("toggleMeDo", {{"id", id}});
    EXPECT_TRUE(plan.meDos[0].done);
    EXPECT_EQ(plan.meDos[0].doneAt, kNow + kDay * (round + 1));
    ASSERT_EQ(plan.points.size(), 2u);
    EXPECT_EQ(plan.points[1].reason, "Me Do done");
    EXPECT_EQ(plan.points[1].amount, 2);
    act("toggleMeDo", {{"id", id}});
    EXPECT_FALSE(plan.meDos[0].done);
    // Checked in the JSON form, because doneAt must be left out entirely rather than written
    // empty.
    EXPECT_FALSE(json()["meDos"][0].contains("doneAt"));
    ASSERT_EQ(plan.points.size(), 1u);
    EXPECT_EQ(plan.points[0].reason, "Evaluation");
  }
  Plan before = plan;
  act("toggleMeDo", {{"id", "nope"}});
  // Toggling an unknown id may touch only updatedAt, so that field is copied into the snapshot
  // before the comparison.
  before.updatedAt = plan.updatedAt;
  EXPECT_EQ(plan, before);
}

// Journal entries and keepsakes are put at the front, so the newest comes first. Lists are added
// at the end. Without a date, an entry takes kToday.
TEST_F(DailyActions, JournalEntriesAndKeepsakesArePutFirstListsLast) {
  Json older = act("addJournal", {{"fields", {{"text", " Older "}, {"date", "2025-03-01"}}}});
  Json newer = act("addJournal", {{"fields", {{"text", "Newer"}, {"mood", 4}, {"link", "l"}}}});
  EXPECT_EQ(older["date"], "2025-03-01");
  EXPECT_EQ(older["text"], "Older");
  EXPECT_EQ(newer["date"], kToday);
  EXPECT_EQ(newer["mood"], 4);
  EXPECT_EQ(newer["id"].get<std::string>().substr(0, 1), "j");
  EXPECT_EQ(json()["journal"], Json::array({newer, older}));

  Json quote = act("addMotivation", {{"fields", {{"kind", "quote"}, {"text", " Keep going "}}}});
  Json link =
      act("addMotivation",
          {{"fields", {{"kind", "link"}, {"text", "Talk"}, {"link", "https://t.example"}}}});
  EXPECT_EQ(quote["text"], "Keep going");
  EXPECT_EQ(quote["id"].get<std::string>().substr(0, 2), "mo");
  EXPECT_EQ(json()["motivation"], Json::array({link, quote}));

  Json named = act("addList", {{"name", "  Groceries "}});
  // A name that trims to nothing falls back to "New list", the same as no name at all.
  Json blank = act("addList", {{"name", "   "}});
  Json unnamed = act("addList");
  EXPECT_EQ(named["name"], "Groceries");
  EXPECT_EQ(blank["name"], "New list");
  EXPECT_EQ(unnamed["name"], "New list");
  EXPECT_EQ(named["lines"], Json::array());
  EXPECT_EQ(named["id"].get<std::string>().substr(0, 1), "l");
  EXPECT_EQ(json()["lists"], Json::array({named, blank, unnamed}));
}

// Updates merge the given fields into the record and keep the rest; a null field, as goalId here,
// removes that field. The journal edit stamps editedAt with the moved clock, while createdAt stays
// at kNow.
TEST_F(DailyActions, UpdatesMergeAndAJournalEditIsTimed) {
  std::string goal = addGoal("healthy");
  std::string entry = act("addJournal", {{"fields", {{"text", "Walked"}}}})["id"];
  std::string list = act("addList", {{"name", "Packing"}})["id"];
  std::string meDo = act("addMeDo", {{"fields", {{"item", "Book"}, {"goalId", goal}}}})["id"];
  later(kDay);
  act("updateJournal", {{"id", entry}, {"fields", {{"text", "Walked far"}, {"mood", 5}}}});
  act("updateList",
      {{"id", list},
       {"fields",
        {{"lines", Json::array({{{"id", "ln1"}, {"text", "Socks"}, {"done", false}}})}}}});
  act("updateMeDo", {{"id", meDo}, {"fields", {{"goalId", nullptr}, {"priority", 9}}}});
  Json after = json();
  EXPECT_EQ(after["journal"][0]["text"], "Walked far");
  EXPECT_EQ(after["journal"][0]["mood"], 5);
  EXPECT_EQ(after["journal"][0]["editedAt"], kNow + kDay);
  EXPECT_EQ(after["journal"][0]["createdAt"], kNow);
  EXPECT_EQ(after["lists"][0]["lines"][0]["text"], "Socks");
  EXPECT_EQ(after["lists"][0]["name"], "Packing");
  EXPECT_FALSE(after["meDos"][0].contains("goalId"));
  EXPECT_EQ(after["meDos"][0]["priority"], 9);
  EXPECT_EQ(after["meDos"][0]["item"], "Book");
}

// For each kind, two records are added and the first is removed. Removing an unknown id changes
// nothing, so the second record is left alone in its field.
TEST_F(DailyActions, RemovingTakesOnlyTheRecordNamed) {
  std::string goal = addGoal("healthy");
  struct Row {
    const char* add;
    Json args;
    const char* remove;
    const char* field;
  };
  const Row rows[] = {
      {"addAction",
       {{"goalId", goal}, {"fields", {{"text", "t"}, {"kind", "task"}}}},
       "removeAction",
       "actions"},
      {"addMeDo", {{"fields", {{"item", "x"}}}}, "removeMeDo", "meDos"},
      {"addJournal", {{"fields", {{"text", "x"}}}}, "removeJournal", "journal"},
      {"addList", {{"name", "x"}}, "removeList", "lists"},
      {"addMotivation",
       {{"fields", {{"kind", "note"}, {"text", "x"}}}},
       "removeMotivation",
       "motivation"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.remove);
    Json first = act(row.add, row.args);
    Json second = act(row.add, row.args);
    act(row.remove, {{"id", first["id"]}});
    act(row.remove, {{"id", "nope"}});
    EXPECT_EQ(idsOf(json()[row.field]), std::vector<std::string>{second["id"].get<std::string>()});
  }
}

}  // namespace
}  // namespace tovrika::plan
