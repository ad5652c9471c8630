/*
 * Tests buildExamplePlan, which generates a sample plan for a given day, together with its
 * Mulberry32 random source. The ExamplePlan fixture pins the clock's now, so moments such as
 * createdAt are fixed offsets from kNow. It clears both the clock and the today override after
 * each test. The tests check that the generator gives known numbers, that the plan follows only
 * the day apart from clock moments, and that it passes checkPlan on awkward days. Others check the
 * ids, dates and counts of goals, check-ins, actions and fixed content. A last test compares the
 * whole plan with a kept JSON file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

#include "goals/example/example.h"
#include "goals/example/mulberry32.h"
#include "goals/library/library.h"
#include "plan/check.h"
#include "plan/dates.h"
#include "support/clock.h"
#include "test_support.h"

namespace tovrika::goals {
namespace {

using plan::Json;

// In milliseconds, the unit the clock override takes. Expected createdAt values below are kNow
// minus whole days or weeks of kDay.
constexpr double kNow = 1741100000000.0;  // 2025-03-04, mid-afternoon
// One day in milliseconds: 24 × 60 × 60 × 1000.
constexpr double kDay = 86400000.0;

class ExamplePlan : public ::testing::Test {
 protected:
  void SetUp() override { clock::setNowOverride(kNow); }
  // The today override is cleared as well, because FixedContentIsDatedFromToday sets it and a
  // later test must not inherit it.
  void TearDown() override {
    clock::setNowOverride(std::nullopt);
    dates::setTodayOverride(std::nullopt);
  }
};

// Moments follow the clock; everything else must follow only the day.
void dropMoments(Json& value) {
  // Erases the listed moment keys at every depth of objects and arrays, editing in place. What
  // remains can be compared across builds made at different clock times.
  if (value.is_object()) {
    for (const char* key : {"createdAt", "at", "doneAt", "editedAt", "decidedAt"}) {
      value.erase(key);
    }
    // items() on a mutable value gives references, so the recursive call changes the plan itself.
    for (auto& [key, inner] : value.items()) dropMoments(inner);
  } else if (value.is_array()) {
    for (auto& inner : value) dropMoments(inner);
  }
}

// Keeps the plan's own order, so back() below is the last stored check-in for the measure. The
// result is empty when the measure has none.
std::vector<plan::CheckIn> checkInsOf(const plan::Plan& plan, std::string_view measureId) {
  std::vector<plan::CheckIn> out;
  for (const auto& checkIn : plan.checkIns) {
    if (checkIn.measureId == measureId) out.push_back(checkIn);
  }
  return out;
}

// Returns a reference into the plan. An unknown id records a failure and returns a static empty
// Goal, so callers can go on without a dangling reference.
const plan::Goal& goalOf(const plan::Plan& plan, std::string_view id) {
  for (const auto& goal : plan.goals) {
    if (goal.id == id) return goal;
  }
  ADD_FAILURE() << "no goal " << id;
  static const plan::Goal none;
  return none;
}

// Three seeds, including 0 and the largest 32-bit value, each checked for its first three draws.
// EXPECT_DOUBLE_EQ allows a difference of a few units in the last place.
TEST(Mulberry32, GivesThePublishedSequence) {
  // The first numbers of the generator in its common 32-bit integer form.
  struct Row {
    std::uint32_t seed;
    double first[3];
  };
  const Row rows[] = {
      {20261012, {0.34112386568449438, 0.017803263850510120, 0.36457890877500176}},
      {0, {0.26642920868471265, 0.00032974570058286190, 0.22327202744781971}},
      {4294967295u, {0.89642261411063373, 0.18947825673967600, 0.71565267816185951}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.seed);
    Mulberry32 random(row.seed);
    for (double expected : row.first) EXPECT_DOUBLE_EQ(random.next(), expected);
  }
}

TEST_F(ExamplePlan, OneDayGivesOnePlanWhateverTheClockSays) {
  Json first = plan::toJson(buildExamplePlan("2025-03-04"));
  // Five hours later on the same day: the first goal's createdAt must move by exactly 5 × 3600000
  // ms. With the moments dropped, the two plans must be equal. The non-empty check-in list keeps
  // that equality from passing on an empty plan.
  clock::setNowOverride(kNow + 5 * 3600000.0);
  Json second = plan::toJson(buildExamplePlan("2025-03-04"));
  EXPECT_NE(first, second) << "moments follow the clock";
  EXPECT_EQ(second["goals"][0]["createdAt"].get<double>() -
                first["goals"][0]["createdAt"].get<double>(),
            5 * 3600000.0);
  dropMoments(first);
  dropMoments(second);
  EXPECT_EQ(first, second);
  EXPECT_FALSE(first["checkIns"].empty());
}

TEST_F(ExamplePlan, IsAWellFormedPlanOnAnyDay) {
  // The days include a Monday, a Sunday, a leap day, a new year, the New York fall-back day and a
  // year end.
  const char* const days[] = {"2025-03-03", "2025-03-04", "2025-03-09", "2024-02-29",
                              "2026-01-01", "2025-11-02", "2027-12-31"};
  for (const char* today : days) {
    SCOPED_TRACE(today);
    plan::Plan example = buildExamplePlan(today);
    // checkPlan gives nullopt when it finds nothing wrong with the JSON.
    EXPECT_EQ(plan::checkPlan(plan::toJson(example)), std::nullopt);
    EXPECT_EQ(example.updatedAt, 0);
    EXPECT_TRUE(example.isSample);
    EXPECT_TRUE(example.assessment.empty());

    // One set holds goal, measure and check-in ids together, so an id must be unique across all
    // three kinds, not only within one.
    std::set<std::string> ids;
    std::map<std::string, const plan::Goal*> goalOfMeasure;
    for (const auto& goal : example.goals) EXPECT_TRUE(ids.insert(goal.id).second) << goal.id;
    for (const auto& measure : example.measures) {
      EXPECT_TRUE(ids.insert(measure.id).second) << measure.id;
      goalOfMeasure[measure.id] = &goalOf(example, measure.goalId);
    }
    for (const auto& checkIn : example.checkIns) {
      EXPECT_TRUE(ids.insert(checkIn.id).second) << checkIn.id;
      // ASSERT ends the test here because goalOfMeasure[] below would otherwise insert a null
      // pointer and dereference it.
      ASSERT_EQ(goalOfMeasure.count(checkIn.measureId), 1u) << checkIn.id;
      // Nothing before the goal began and nothing ahead of today.
      EXPECT_GE(checkIn.date, goalOfMeasure[checkIn.measureId]->startDate) << checkIn.id;
      // Dates are YYYY-MM-DD text, so comparing the strings orders them by day.
      EXPECT_LE(checkIn.date, today) << checkIn.id;
    }
  }
}

// On a Monday the current week is that single day. Any check-in on or after it must fall on that
// day. A howOften measure gets at most one check-in there, and each moveNumber measure's last
// stored reading is on it.
TEST_F(ExamplePlan, OnAMondayTheCurrentWeekIsThatOneDay) {
  const std::string monday = "2025-03-03";
  plan::Plan example = buildExamplePlan(monday);
  std::map<std::string, int> thisWeek;
  for (const auto& checkIn : example.checkIns) {
    if (checkIn.date < monday) continue;
    EXPECT_EQ(checkIn.date, monday);
    thisWeek[checkIn.measureId] += 1;
  }
  for (const auto& measure : example.measures) {
    SCOPED_TRACE(measure.id);
    if (measure.kind == "howOften") {
      EXPECT_LE(thisWeek[measure.id], 1);
    }
    if (measure.kind == "moveNumber") {
      ASSERT_FALSE(checkInsOf(example, measure.id).empty());
      EXPECT_EQ(checkInsOf(example, measure.id).back().date, monday);
    }
  }
}

// There are twelve goals, all active. Only sg-drinks has no libraryId, and every other libraryId
// must resolve in the library.
TEST_F(ExamplePlan, GoalsHaveTheirWeeksLinksAndRanks) {
  const std::string today = "2025-03-04";
  plan::Plan example = buildExamplePlan(today);
  ASSERT_EQ(example.goals.size(), 12u);

  int unlinked = 0;
  for (const auto& goal : example.goals) {
    if (!goal.libraryId) {
      EXPECT_EQ(goal.id, "sg-drinks");
      ++unlinked;
    } else {
      EXPECT_NE(libraryGoal(*goal.libraryId), nullptr) << goal.id;
    }
    EXPECT_EQ(goal.state, "active");
  }
  EXPECT_EQ(unlinked, 1);

  struct Row {
    const char* id;
    const char* start;
    const char* end;
    double rank;
    // helps is optional: {} in a row means absent, and {{...}} means a present list.
    plan::Opt<plan::List<plan::Text>> helps;
    plan::List<plan::Text> alsoIn;
    double weeksAgo;
  };
  const Row rows[] = {
      {"sg-exercise", "2024-11-25", "2025-05-26", 1, {{"sg-friend"}}, {}, 14},
      {"sg-drinks", "2024-12-23", "2025-04-14", 3, {{"sg-sleep", "sg-fund"}}, {}, 10},
      {"sg-friend", "2024-12-09", "2025-06-09", 2, {}, {"healthy"}, 12},
      {"sg-volunteer", "2025-01-06", "2025-07-07", 3, {}, {}, 8},
      {"sg-certificate", "2024-12-02", "2025-04-07", 1, {}, {"money"}, 13},
      {"sg-journal", "2024-12-23", "2025-03-17", 3, {}, {}, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const plan::Goal& goal = goalOf(example, row.id);
    EXPECT_EQ(goal.startDate, row.start);
    EXPECT_EQ(goal.endDate, row.end);
    EXPECT_EQ(goal.rank, row.rank);
    EXPECT_EQ(goal.helps, row.helps);
    EXPECT_EQ(goal.alsoIn, row.alsoIn);
    // For example, sg-exercise at 14 weeks expects kNow − 14 × 7 × 86400000 = kNow − 8467200000
    // ms.
    EXPECT_EQ(goal.createdAt, kNow - row.weeksAgo * 7 * kDay);
  }
}

TEST_F(ExamplePlan, ChecksInWeekByWeekFromWhenEachGoalBegan) {
  plan::Plan example = buildExamplePlan("2025-03-04");
  // Readings and ratings come once a generated week, so they count the weeks: at most
  // fourteen weeks back plus the current one.
  struct Row {
    const char* measureId;
    std::size_t weeks;
  };
  const Row rows[] = {
      {"sm-exercise-1", 15}, {"sm-fund-1", 15}, {"sm-friend-1", 13}, {"sm-journal-1", 11},
      {"sm-certificate-1", 0},  // the exam is still ahead: no check-ins at all
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.measureId);
    EXPECT_EQ(checkInsOf(example, row.measureId).size(), row.weeks);
  }
  // Started eight weeks ago: the weeks from that Monday to this one, nine in all.
  std::set<std::string> volunteerWeeks;
  for (const auto& checkIn : checkInsOf(example, "sm-volunteer-0")) {
    volunteerWeeks.insert(dates::weekStart(checkIn.date));
  }
  std::set<std::string> nineWeeks;
  // The Mondays from 2025-03-03 back eight weeks. The sets compare only which weeks have any
  // check-in, not how many each week holds.
  for (int back = 0; back <= 8; ++back) nineWeeks.insert(dates::addDays("2025-03-03", -7 * back));
  EXPECT_EQ(volunteerWeeks, nineWeeks);
}

TEST_F(ExamplePlan, MeActionsFollowTheirKind) {
  const std::string today = "2025-03-04";
  plan::Plan example = buildExamplePlan(today);
  const std::vector<std::string> lastTwoDays = {"2025-03-03", "2025-03-02"};
  for (const auto& action : example.actions) {
    SCOPED_TRACE(action.id);
    const plan::Goal& goal = goalOf(example, action.goalId);
    // An id is "sa-", the goal id without its "sg-" prefix, a hyphen and the order: goal
    // sg-exercise with order 0 gives sa-exercise-0.
    EXPECT_EQ(action.id, "sa-" + goal.id.substr(3) + "-" + std::to_string(int(action.order)));
    // Habits repeat and are never marked done. The expected list is rebuilt from doneDates itself,
    // so any subset of the last two days passes, provided it is newest first and holds no other
    // day.
    if (action.kind == "habit") {
      EXPECT_FALSE(action.done);
      EXPECT_TRUE(action.repeat.has_value());
      // Done on some of the last two days, newest first.
      std::vector<std::string> expected;
      for (const auto& day : lastTwoDays) {
        if (std::find(action.doneDates.begin(), action.doneDates.end(), day) !=
            action.doneDates.end())
          expected.push_back(day);
      }
      EXPECT_EQ(action.doneDates, expected);
    } else if (action.done) {
      // A finished one-off action is dated three days after its goal began.
      EXPECT_EQ(action.doneDates, (plan::List<plan::Text>{dates::addDays(goal.startDate, 3)}));
    } else {
      EXPECT_TRUE(action.doneDates.empty());
    }
  }
  // Counted from the end, so the exam booking must stay fourth from last among the actions.
  const plan::MeAction& bookExam = example.actions[example.actions.size() - 4];
  EXPECT_EQ(bookExam.id, "sa-certificate-0");
  EXPECT_EQ(bookExam.text, "Book the exam date");
  EXPECT_FALSE(bookExam.done);
}

TEST_F(ExamplePlan, FixedContentIsDatedFromToday) {
  dates::setTodayOverride("2025-03-04");
  // With no day given, the builder takes it from todayDate, so the override decides it here.
  plan::Plan example = buildExamplePlan();
  EXPECT_EQ(example.profile.name, "Jordan");
  EXPECT_TRUE(example.profile.onboardingDone);
  EXPECT_EQ(example.profile.scorecardsSetUp,
            (plan::List<plan::Text>{"healthy", "people", "money", "better"}));
  EXPECT_EQ(example.profile.createdAt, kNow - 14 * 7 * kDay);

  struct Row {
    const char* id;
    plan::Opt<plan::Text> due;
    bool done;
    double createdDaysAgo;
  };
  const Row rows[] = {
      {"sd-1", "2025-03-05", false, 5}, {"sd-2", "2025-03-07", false, 4},
      {"sd-3", "2025-03-04", false, 2}, {"sd-4", "2025-03-02", false, 9},
      {"sd-5", {}, false, 1},           {"sd-6", "2025-03-13", false, 6},
      {"sd-7", {}, true, 7},
  };
  // meDos are checked by position, so the generator's order matters. Only the done one has doneAt,
  // set one day before kNow.
  ASSERT_EQ(example.meDos.size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].id);
    const plan::MeDo& meDo = example.meDos[i];
    EXPECT_EQ(meDo.id, rows[i].id);
    EXPECT_EQ(meDo.due, rows[i].due);
    EXPECT_EQ(meDo.done, rows[i].done);
    EXPECT_EQ(meDo.doneAt.has_value(), rows[i].done);
    EXPECT_EQ(meDo.createdAt, kNow - rows[i].createdDaysAgo * kDay);
  }
  EXPECT_EQ(*example.meDos[6].doneAt, kNow - kDay);
  EXPECT_EQ(example.meDos[3].motivation, std::nullopt);
  EXPECT_EQ(example.meDos[5].ifNot, std::nullopt);

  // The journal and reviewsDone both run newest first: the journal from 2025-03-03 down to
  // 2025-02-22, and the reviews as Mondays going back.
  ASSERT_EQ(example.journal.size(), 4u);
  EXPECT_EQ(example.journal[0].date, "2025-03-03");
  EXPECT_EQ(example.journal[3].date, "2025-02-22");
  EXPECT_EQ(example.journal[3].goalId, "sg-fund");
  EXPECT_EQ(example.reviewsDone,
            (plan::List<plan::Text>{"2025-02-17", "2025-02-10", "2025-02-03"}));
  ASSERT_EQ(example.points.size(), 1u);
  EXPECT_EQ(example.points[0].amount, 240);
  ASSERT_EQ(example.lists.size(), 2u);
  EXPECT_TRUE(example.lists[0].lines[2].done);
  EXPECT_EQ(example.motivation.size(), 3u);
}

// The whole plan for one day, kept as a file: a change in the order of the draws, in a
// rounding or in any word shows up as a difference against it. After a deliberate change,
// rewrite it by running the tests with TOVRIKA_WRITE_GOLDEN=1 and read the difference.
TEST_F(ExamplePlan, MatchesTheKeptPlanForMarchFourth) {
  const std::string name = "example-plan-2025-03-04.json";
  Json built = plan::toJson(buildExamplePlan("2025-03-04"));
  // Only the variable's presence is checked. When it is set, the file is rewritten before the
  // comparison, so that run passes against the new text. dump(1) indents by one space.
  if (std::getenv("TOVRIKA_WRITE_GOLDEN")) {
    std::ofstream(std::string(TOVRIKA_FIXTURES) + "/" + name) << built.dump(1) << "\n";
  }
  Json kept = testing_support::fixture(name);
  // The kept fields are walked one by one. Arrays are compared element by element with ASSERT, so
  // only the first differing element is reported. Fields present only in the built plan are caught
  // by the size check at the end.
  for (const auto& [field, value] : kept.items()) {
    SCOPED_TRACE(field);
    ASSERT_TRUE(built.contains(field));
    if (value.is_array() && built[field].is_array()) {
      ASSERT_EQ(built[field].size(), value.size());
      for (std::size_t i = 0; i < value.size(); ++i) {
        ASSERT_EQ(built[field][i], value[i]) << "first difference at position " << i;
      }
    } else {
      EXPECT_EQ(built[field], value);
    }
  }
  EXPECT_EQ(built.size(), kept.size());
}

}  // namespace
}  // namespace tovrika::goals
