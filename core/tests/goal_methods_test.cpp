/*
 * Tests the goal methods reached through answerOf, which takes a method name and a JSON argument
 * object and returns an envelope holding "ok" and either "value" or "error". The tests read the
 * goal library, a single library goal, a draft made from one, starter steps by tag, the topic list
 * and the example plan. A name that matches nothing is still ok with a null value, while a missing
 * or wrongly typed argument is refused with a message. The last test sets the day through a today
 * override and clears it again before checking.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "api/door.h"
#include "door_calls.h"
#include "plan/check.h"
#include "plan/dates.h"

namespace tovrika::api {
namespace {

using testing_support::answerOf;

using Json = nlohmann::json;

TEST(GoalMethods, AnswerFromTheLibrary) {
  Json all = answerOf("goals.library", Json::object());
  ASSERT_EQ(all["ok"], true);
  ASSERT_EQ(all["value"].size(), 56u);
  EXPECT_EQ(all["value"][0]["id"], "h-move-4-days");
  EXPECT_EQ(all["value"][55]["id"], "b-work-on-a-dream");
  EXPECT_EQ(all["value"][0]["tags"], Json({"movement"}));

  // A single goal looked up by id must equal its entry in the full list, here at index 38.
  Json one = answerOf("goals.libraryGoal", {{"id", "m-rainy-day-fund"}});
  EXPECT_EQ(one["value"], all["value"][38]);

  Json draft = answerOf("goals.libraryDraft", {{"id", "m-give-weekly"}});
  ASSERT_EQ(draft["ok"], true);
  EXPECT_EQ(draft["value"]["libraryId"], "m-give-weekly");
  EXPECT_EQ(draft["value"]["alsoIn"], Json({"people"}));
  EXPECT_FALSE(draft["value"].contains("tags"));
  // A draft made from the library must pass the same check as any other goal draft.
  EXPECT_EQ(plan::checkGoalDraft(draft["value"]), std::nullopt);

  Json steps = answerOf("goals.starterSteps", {{"tag", "sleep"}});
  EXPECT_EQ(steps["value"],
            Json({"Set a phone alarm for bedtime", "Dim the lights an hour before bed",
                  "Charge my phone outside the bedroom"}));
  Json topics = answerOf("goals.topics", Json::object());
  ASSERT_EQ(topics["value"].size(), 33u);
  EXPECT_EQ(topics["value"][32]["tag"], "habits");
}

TEST(GoalMethods, UnknownNamesAreNoneButBadArgumentsAreRefused) {
  struct Row {
    int line;
    const char* method;
    Json args;
    Json value;         // when ok
    const char* error;  // when refused
  };
  // Ok rows expect a null value. Tag lookup is case-sensitive, so "Sleep" finds nothing although
  // "sleep" has steps. Each row records its own line for SCOPED_TRACE, so a failure names the row.
  const Row rows[] = {
      {__LINE__, "goals.libraryGoal", {{"id", "h-gone"}}, nullptr, nullptr},
      {__LINE__, "goals.starterSteps", {{"tag", "Sleep"}}, nullptr, nullptr},
      {__LINE__, "goals.libraryGoal", Json::object(), nullptr, "The argument \"id\" is missing."},
      {__LINE__, "goals.libraryDraft", {{"id", "h-gone"}}, nullptr,
       "There is no library goal called h-gone."},
      {__LINE__, "goals.starterSteps", {{"tag", 3}}, nullptr, "The argument \"tag\" must be text."},
      {__LINE__, "goals.examplePlan", {{"today", "2025-02-30"}}, nullptr,
       "The argument \"today\" must be a date written YYYY-MM-DD."},
      {__LINE__, "goals.examplePlan", {{"today", "March 4"}}, nullptr,
       "The argument \"today\" must be a date written YYYY-MM-DD."},
      {__LINE__, "goals.examplePlan", {{"today", nullptr}}, nullptr,
       "The argument \"today\" must be text."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    Json answer = answerOf(row.method, row.args);
    // A non-null error picks the refused form; otherwise the whole answer must be ok with the
    // row's value.
    if (row.error) {
      EXPECT_EQ(answer, (Json{{"ok", false}, {"error", row.error}}));
    } else {
      EXPECT_EQ(answer, (Json{{"ok", true}, {"value", row.value}}));
    }
  }
}

// Its weeks would run past the last four-digit year, where a week's days never end. Which
// of the two refusals comes first depends on how far the platform's calendar reaches.
TEST(GoalMethods, NoExamplePlanAtTheEndsOfTheCalendar) {
  // Only "ok" is checked, so the test passes whichever refusal the platform reaches first.
  for (const char* day : {"9999-12-31", "0000-02-01"}) {
    SCOPED_TRACE(day);
    EXPECT_EQ(answerOf("goals.examplePlan", {{"today", day}})["ok"], false);
  }
}

TEST(GoalMethods, TheExamplePlanIsForTheDayAskedOrToday) {
  Json asked = answerOf("goals.examplePlan", {{"today", "2025-03-04"}});
  ASSERT_EQ(asked["ok"], true);
  EXPECT_EQ(plan::checkPlan(asked["value"]), std::nullopt);
  EXPECT_EQ(asked["value"]["isSample"], true);
  // The third Me Do is due on the day asked for.
  EXPECT_EQ(asked["value"]["meDos"][2]["due"], "2025-03-04");
  // Both a new plan and the example write their goal lines out, empty.
  EXPECT_EQ(asked["value"]["goalLines"], Json::object());
  EXPECT_EQ(answerOf("plan.new", Json::object())["value"]["goalLines"], Json::object());

  // The override is cleared before any check runs, so the day it sets can't leak into later tests.
  dates::setTodayOverride("2025-06-11");
  Json today = answerOf("goals.examplePlan", Json::object());
  dates::setTodayOverride(std::nullopt);
  EXPECT_EQ(today["value"]["meDos"][2]["due"], "2025-06-11");
}

}  // namespace
}  // namespace tovrika::api
