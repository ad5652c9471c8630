/*
 * Tests the plan upgrade that moves old goal-line answers out of reflection into goalLines and
 * drops answers to the earlier questionnaire from personality. Each case builds a complete plan
 * from the checker's shared fixture through planWith, swapping in only the three answer fields,
 * and isPlan must accept it before the upgrade runs. upgradePlanIfNeeded gives nullopt when
 * nothing moves, and upgradePlan must agree with it either way. The last test runs the same
 * upgrade through the "plan.upgrade" door of api::call and checks its JSON answers and refusals.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "api/door.h"
#include "plan/check.h"

namespace tovrika::plan::checker_fixture {
// Shared with the checker's tests.
nlohmann::json planWithOneOfEverything();
}  // namespace tovrika::plan::checker_fixture

namespace tovrika::plan {
namespace {

using Json = nlohmann::json;
using checker_fixture::planWithOneOfEverything;

// The three places the upgrade reads and writes; an absent goalLines is a null here.
struct Answers {
  Json reflection;
  Json goalLines;
  Json personality;
};

// Starts from the fixture so every other field stays valid, then overwrites reflection and
// personality; a null goalLines erases the key, so a before-plan can lack goalLines entirely, as
// the first row needs.
Json planWith(const Answers& answers) {
  Json plan = planWithOneOfEverything();
  plan["reflection"] = answers.reflection;
  plan["personality"] = answers.personality;
  if (answers.goalLines.is_null()) {
    plan.erase("goalLines");
  } else {
    plan["goalLines"] = answers.goalLines;
  }
  return plan;
}

// The rows pin the rules: a moved key leaves reflection, an existing goalLines entry beats the
// reflection one even when blank, a non-text answer under a moved key is dropped, only the exact
// keys short-1 to short-4 and long-1 to long-4 move, and personality keys starting with lower-case
// "p-" are removed while open-1, xp-1 and P-1 stay.
TEST(UpgradePlan, MovesOldAnswersToWhereTheyAreKeptNow) {
  struct Row {
    const char* name;
    Answers before;
    Answers after;
  };
  // none stands for an absent goalLines; noAnswers is a reflection or personality that is present
  // but empty.
  const Json none = Json(nullptr);
  const Json noAnswers = Json::object();
  const Json personality = {{"open-1", 3}};
  // In the first row short-2 leaves reflection and creates goalLines, while r-01 is not a key that
  // moves and stays where it is.
  const Row rows[] = {
      {"a goal line moves into goal lines that do not exist yet",
       {{{"short-2", "Run a 5k"}, {"r-01", "Family"}}, none, personality},
       {{{"r-01", "Family"}}, {{"short-2", "Run a 5k"}}, personality}},
      {"a goal line joins the ones there",
       {{{"long-3", "Own a home"}}, {{"short-1", "Sleep"}}, personality},
       {noAnswers, {{"short-1", "Sleep"}, {"long-3", "Own a home"}}, personality}},
      {"an existing goal line wins, even a blank one",
       {{{"short-2", "Old"}, {"short-3", "Old too"}},
        {{"short-2", ""}, {"short-3", "New"}},
        personality},
       {noAnswers, {{"short-2", ""}, {"short-3", "New"}}, personality}},
      {"an answer that is not text is dropped, not moved",
       {{{"short-2", 4}, {"mood", 3}}, none, personality},
       {{{"mood", 3}}, none, personality}},
      {"all eight keys move; look-alikes stay",
       {{{"short-1", "a"},
         {"short-2", "b"},
         {"short-3", "c"},
         {"short-4", "d"},
         {"long-1", "e"},
         {"long-2", "f"},
         {"long-3", "g"},
         {"long-4", "h"},
         {"long-5", "kept"},
         {"short-0", "kept"},
         {"short-12", "kept"},
         {"Short-1", "kept"}},
        none,
        personality},
       {{{"long-5", "kept"}, {"short-0", "kept"}, {"short-12", "kept"}, {"Short-1", "kept"}},
        {{"short-1", "a"},
         {"short-2", "b"},
         {"short-3", "c"},
         {"short-4", "d"},
         {"long-1", "e"},
         {"long-2", "f"},
         {"long-3", "g"},
         {"long-4", "h"}},
        personality}},
      {"answers to the earlier questionnaire are removed",
       {noAnswers, none, {{"p-01", 4}, {"p-extra", 1}, {"open-1", 3}, {"xp-1", 2}, {"P-1", 5}}},
       {noAnswers, none, {{"open-1", 3}, {"xp-1", 2}, {"P-1", 5}}}},
      {"both at once",
       {{{"long-1", "Travel"}}, none, {{"p-02", 2}}},
       {noAnswers, {{"long-1", "Travel"}}, noAnswers}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Json before = planWith(row.before);
    // The before-plan must pass the checker first, so that a failure points at the upgrade and not
    // the fixture; the checker's message is printed when it does not pass.
    ASSERT_TRUE(isPlan(before)) << *checkPlan(before);
    auto upgraded = upgradePlanIfNeeded(before);
    ASSERT_TRUE(upgraded.has_value());
    // Only the three answer fields differ; updatedAt in particular stays.
    EXPECT_EQ(*upgraded, planWith(row.after))
        << "differences: " << Json::diff(planWith(row.after), *upgraded).dump();
    // upgradePlan must produce exactly what the optional-returning form produced when there was
    // something to move.
    EXPECT_EQ(upgradePlan(before), *upgraded);
    EXPECT_TRUE(isPlan(*upgraded));
    // Once upgraded there is nothing left to move.
    EXPECT_EQ(upgradePlanIfNeeded(*upgraded), std::nullopt);
  }
}

// The fixture as it is, and a plan whose reflection holds only keys that do not move, both report
// no change, and upgradePlan hands each back equal to what it got.
TEST(UpgradePlan, LeavesAPlanWithNothingToMoveAsItIs) {
  const Json plans[] = {
      planWithOneOfEverything(),
      planWith({{{"long-5", "Stay"}, {"r-01", "x"}}, Json(nullptr), {{"open-1", 3}}}),
  };
  for (const auto& plan : plans) {
    EXPECT_EQ(upgradePlanIfNeeded(plan), std::nullopt);
    EXPECT_EQ(upgradePlan(plan), plan);
  }
  // A plan without goal lines does not gain an empty record.
  EXPECT_FALSE(upgradePlan(plans[1]).contains("goalLines"));
}

// Wrongly shaped input, such as a goalLines that is text or a personality that is an array, must
// not make upgradePlan throw; what it returns is not checked.
TEST(UpgradePlan, NeverThrowsOnWhatIsNotAPlan) {
  const Json values[] = {
      Json(5),
      Json::array({1}),
      Json{{"reflection", {{"short-1", "a"}}}, {"goalLines", "not a record"}},
      Json{{"reflection", "x"}, {"personality", Json::array({"p-1"})}},
  };
  for (const auto& value : values) {
    SCOPED_TRACE(value.dump());
    EXPECT_NO_THROW((void)upgradePlan(value));
  }
}

// Through the JSON door, a plan with short-3 in reflection comes back with changed true and
// short-3 moved, an already upgraded plan comes back equal with changed false, and a missing,
// non-plan or faulty plan is refused with the exact error text instead of being upgraded.
TEST(UpgradeDoor, UpgradesOnlyAnAcceptedPlan) {
  Json old = planWithOneOfEverything();
  old["reflection"]["short-3"] = "Read more";
  Json moved = Json::parse(api::call("plan.upgrade", Json{{"plan", old}}.dump()));
  ASSERT_EQ(moved["ok"], true) << moved.dump();
  EXPECT_EQ(moved["value"]["changed"], true);
  EXPECT_EQ(moved["value"]["plan"]["goalLines"]["short-3"], "Read more");
  EXPECT_FALSE(moved["value"]["plan"]["reflection"].contains("short-3"));

  Json same =
      Json::parse(api::call("plan.upgrade", Json{{"plan", planWithOneOfEverything()}}.dump()));
  EXPECT_EQ(same["value"], (Json{{"plan", planWithOneOfEverything()}, {"changed", false}}));

  struct Row {
    const char* name;
    Json args;
    const char* error;
  };
  // A month written with one digit makes an otherwise valid plan fail the checker, so the door
  // names the first goal's bad date.
  Json badDate = old;
  badDate["goals"][0]["endDate"] = "2025-3-01";
  const Row refused[] = {
      {"not a plan", {{"plan", 5}}, "This is not a Tovrika plan."},
      {"a plan with a fault", {{"plan", badDate}}, "Item 1 in goals has a bad date."},
      {"no plan", Json::object(), "The argument \"plan\" is missing."},
  };
  for (const auto& row : refused) {
    SCOPED_TRACE(row.name);
    Json answer = Json::parse(api::call("plan.upgrade", row.args.dump()));
    EXPECT_EQ(answer, (Json{{"ok", false}, {"error", row.error}}));
  }
}

}  // namespace
}  // namespace tovrika::plan
