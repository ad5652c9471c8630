/*
 * Tests the Me Do form's view code. meDoCheckJson checks typed fields and returns problems, a
 * focus and the cleaned fields to save. meDoPriority clamps a typed priority, scorecardsWithGoal
 * adds a picked goal's scorecard, and meDoFormJson builds the form for editing, adding or
 * prefilling. Table rows carry their own __LINE__, which goes to SCOPED_TRACE so a failure names
 * its row. Tests that need a plan load one fixture and rely on its goal ids and on the Me Do sd-1.
 */
#include "views/medos/me_do_form.h"

#include <gtest/gtest.h>

#include "door_calls.h"
#include "plan/plan.h"
#include "plan/records.h"
#include "test_support.h"

namespace tovrika::views::medos::me_do_form_tests {
namespace {

using Json = nlohmann::json;

// Returns a new plan by value on each call, so a test that edits its copy leaves the others
// untouched.
plan::Plan examplePlanForMeDos() {
  return plan::planFromJson(testing_support::fixture("example-plan-2025-03-04.json"));
}

// Sets only the item and the two dates, which are empty unless given; every other field stays as a
// default MeDoFields holds it.
MeDoFields typed(std::string item, std::string start = "", std::string due = "") {
  MeDoFields fields;
  fields.item = std::move(item);
  fields.start = std::move(start);
  fields.due = std::move(due);
  return fields;
}

TEST(MeDoFormCheck, ItemAndDatesAreCheckedAndTheRestSavedTrimmedOrLeftOut) {
  struct Row {
    int line;
    MeDoFields fields;
    // Held as Json so a row can give nullptr for no problem or no focus and compare it straight
    // with the checked output.
    Json itemProblem, datesProblem, focus;
  };
  const Json noItem = "Say what needs doing, then save.";
  const Json crossed = "The due date is before the start date. Move one of them, then save.";
  // A whitespace-only item counts as empty. A lone start or due passes, and equal dates pass. A
  // due one day before the start is refused, with the focus on "due".
  const Row rows[] = {
      {__LINE__, typed("  Book the exam  "), nullptr, nullptr, nullptr},
      {__LINE__, typed(" \t "), noItem, nullptr, "item"},
      {__LINE__, typed("Pay rent", "2025-03-04"), nullptr, nullptr, nullptr},
      {__LINE__, typed("Pay rent", "", "2025-03-04"), nullptr, nullptr, nullptr},
      {__LINE__, typed("Pay rent", "2025-03-04", "2025-03-04"), nullptr, nullptr, nullptr},
      {__LINE__, typed("Pay rent", "2025-03-05", "2025-03-04"), nullptr, crossed, "due"},
      // Both at once: the item is the first to fix.
      {__LINE__, typed("", "2025-03-05", "2025-03-04"), noItem, crossed, "item"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const Json checked = meDoCheckJson(row.fields);
    EXPECT_EQ(checked["problems"]["item"], row.itemProblem);
    EXPECT_EQ(checked["problems"]["dates"], row.datesProblem);
    EXPECT_EQ(checked["focus"], row.focus);
    // Saved fields come back only when the check passes: any row with a focus expects "fields" to
    // be null.
    EXPECT_EQ(checked["fields"].is_null(), !row.focus.is_null());
  }
}

// Traced: both ends of the item are trimmed. A whitespace-only description and the unset due come
// back null rather than empty text. Priority 15 is saved as 10, unset goalId and ifNot are null,
// and scorecards keep their typed order.
TEST(MeDoFormCheck, SavedFieldsAreTrimmedAndEmptyOnesLeftOut) {
  MeDoFields fields = typed("  Book the exam  ", "2025-03-04");
  fields.description = "   ";
  fields.motivation = "  A date makes it real ";
  fields.priority = 15;
  fields.scorecards = {"money", "better"};
  const Json saved = meDoCheckJson(fields)["fields"];
  EXPECT_EQ(saved, (Json{{"item", "Book the exam"},
                         {"description", nullptr},
                         {"start", "2025-03-04"},
                         {"due", nullptr},
                         {"priority", 10},
                         {"scorecards", {"money", "better"}},
                         {"goalId", nullptr},
                         {"motivation", "A date makes it real"},
                         {"ifNot", nullptr}}));
}

// 0 and -3 rise to 1, 15 falls to 10, 3.6 becomes the whole number 4, and 7 and 10 pass unchanged.
TEST(MeDoFormPriority, TypedNumbersAreWholeAndWithinOneToTen) {
  const std::pair<double, double> rows[] = {{0, 1}, {15, 10}, {-3, 1}, {3.6, 4}, {7, 7}, {10, 10}};
  for (auto [typedValue, shown] : rows) {
    SCOPED_TRACE(typedValue);
    EXPECT_EQ(meDoPriority(typedValue), shown);
  }
}

// The fixture's sg-fund brings money: healthy gains it at the end, and a list that already holds
// money gets no second copy. With all four scorecards chosen, sg-read adds nothing. An empty or
// unknown goal id leaves the choice as it was.
TEST(MeDoFormGoal, PickingAGoalAddsItsScorecardWhileThereIsRoom) {
  const plan::Plan plan = examplePlanForMeDos();
  struct Row {
    int line;
    std::vector<std::string> chosen;
    std::string goalId;
    std::vector<std::string> after;
  };
  const Row rows[] = {
      {__LINE__, {"healthy"}, "sg-fund", {"healthy", "money"}},
      {__LINE__, {"money"}, "sg-fund", {"money"}},
      {__LINE__,
       {"healthy", "people", "money", "better"},
       "sg-read",
       {"healthy", "people", "money", "better"}},
      {__LINE__, {"healthy"}, "", {"healthy"}},
      {__LINE__, {"healthy"}, "no-such-goal", {"healthy"}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(scorecardsWithGoal(plan, row.chosen, row.goalId), row.after);
  }
}

// Editing fills the form from the stored Me Do, with "" rather than null for an empty date. An
// unknown id falls back to a blank form with priority 5. A prefill keeps only valid values:
// repeats and unknown scorecards are dropped, a due that is not a date becomes "", and fields it
// leaves out start as "".
TEST(MeDoForm, StartsFromTheMeDoThePrefillOrNothing) {
  const plan::Plan plan = examplePlanForMeDos();
  const Json editing = meDoFormJson(plan, std::string("sd-1"), nullptr);
  EXPECT_EQ(editing["title"], "Edit Me Do");
  EXPECT_EQ(editing["line"], "A to-do with a reason.");
  EXPECT_EQ(editing["id"], "sd-1");
  EXPECT_EQ(editing["fields"]["item"], "Book the exam date");
  EXPECT_EQ(editing["fields"]["goalId"], "sg-certificate");
  EXPECT_EQ(editing["fields"]["start"], "");

  // An id no longer in the plan opens a new Me Do.
  const Json gone = meDoFormJson(plan, std::string("sd-gone"), nullptr);
  EXPECT_EQ(gone["title"], "Add a Me Do");
  EXPECT_TRUE(gone["id"].is_null());
  EXPECT_EQ(gone["fields"]["item"], "");
  EXPECT_EQ(gone["fields"]["priority"], 5);
  EXPECT_EQ(gone["fields"]["scorecards"], Json::array());

  const Json prefilled = meDoFormJson(plan, std::nullopt,
                                      {{"item", "Walk after dinner"},
                                       {"scorecards", {"healthy", "nowhere", "healthy"}},
                                       {"goalId", "sg-exercise"},
                                       {"priority", 8},
                                       {"due", "soon"}});
  EXPECT_EQ(prefilled["fields"]["item"], "Walk after dinner");
  EXPECT_EQ(prefilled["fields"]["scorecards"], Json::array({"healthy"}));
  EXPECT_EQ(prefilled["fields"]["goalId"], "sg-exercise");
  EXPECT_EQ(prefilled["fields"]["priority"], 8);
  EXPECT_EQ(prefilled["fields"]["due"], "");
  EXPECT_EQ(prefilled["fields"]["description"], "");
}

// Groups follow scorecard order, and each lists only the goals it owns, by rank. kept carries the
// linked goal once that goal is no longer active. With no active goals the groups are empty and
// the hint explains why.
TEST(MeDoForm, GoalChoicesKeepALinkToAGoalThatLeftTheActiveOnes) {
  plan::Plan plan = examplePlanForMeDos();
  const Json choice = meDoFormJson(plan, std::string("sd-1"), nullptr)["goalChoice"];
  EXPECT_EQ(choice["none"], "No goal");
  EXPECT_TRUE(choice["kept"].is_null());
  EXPECT_TRUE(choice["hint"].is_null());
  std::vector<std::string> groups;
  for (const auto& group : choice["groups"]) groups.push_back(group["name"]);
  EXPECT_EQ(groups, (std::vector<std::string>{"Healthy Me", "Me and People", "Money and Me",
                                              "A Better Me"}));
  // Only a scorecard's own goals, by rank: the lunch goal also counts in Healthy Me.
  std::vector<std::string> healthy;
  for (const auto& goal : choice["groups"][0]["goals"]) healthy.push_back(goal["id"]);
  EXPECT_EQ(healthy, (std::vector<std::string>{"sg-exercise", "sg-sleep", "sg-drinks"}));

  for (auto& goal : plan.goals) {
    if (goal.id == "sg-certificate") goal.state = "later";
  }
  const Json later = meDoFormJson(plan, std::string("sd-1"), nullptr)["goalChoice"];
  EXPECT_EQ(later["kept"],
            (Json{{"id", "sg-certificate"}, {"name", "Earn my project certificate"}}));

  for (auto& goal : plan.goals) goal.state = "later";
  const Json none = meDoFormJson(plan, std::nullopt, nullptr)["goalChoice"];
  EXPECT_EQ(none["groups"], Json::array());
  EXPECT_EQ(none["hint"], "You have no active goals yet. A Me Do can stand on its own.");
}

// good passes. Each row swaps in one bad value and must make ok false: a due that is not a date,
// an unknown scorecard, five scorecards with a repeat, a text priority, or a numeric item.
TEST(MeDoFormDoor, FieldsInTheWrongShapeAreRefused) {
  const Json good = {{"item", "Pay rent"}, {"description", ""}, {"start", ""},
                     {"due", ""},          {"priority", 5},     {"scorecards", {"money"}},
                     {"goalId", ""},       {"motivation", ""},  {"ifNot", ""}};
  EXPECT_TRUE(testing_support::answerOf("meDos.check", {{"fields", good}})["ok"].get<bool>());
  for (auto [name, value] : {std::pair<std::string, Json>{"due", "tomorrow"},
                             {"scorecards", {"nowhere"}},
                             {"scorecards", {"healthy", "people", "money", "better", "healthy"}},
                             {"priority", "high"},
                             {"item", 3}}) {
    SCOPED_TRACE(name);
    Json fields = good;
    fields[name] = value;
    EXPECT_FALSE(testing_support::answerOf("meDos.check", {{"fields", fields}})["ok"].get<bool>());
  }
  // With an empty argument object the priority door still answers, with 1.
  EXPECT_EQ(testing_support::valueOf("meDos.priority", Json::object()), 1);
}

}  // namespace
}  // namespace tovrika::views::medos::me_do_form_tests
