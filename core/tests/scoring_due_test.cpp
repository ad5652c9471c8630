/*
 * Tests, with small hand-built plans, when a measure asks for a check-in, when a habit counts as
 * done, how day and week streaks are counted, and how Me Dos are ranked by urgency. Every case is
 * built through the Book fixture and its scoring index, with today as Wednesday 2025-03-05 and
 * weeks running Monday to Sunday. The urgency cases also add a finished Me Do to every row, and
 * expect it never to appear in the ranking.
 */
#include <gtest/gtest.h>

#include "scoring/due.h"
#include "scoring/urgency.h"
#include "scoring_fixture.h"

namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;

TEST(ScoringDue, EachRhythmAsksForItsCheckIns) {
  struct Row {
    int line;
    const char* rhythm;
    std::vector<std::string> checkInDates;
    const char* today;
    bool due;
  };
  // A weekly or twice-weekly rhythm counts only check-ins dated from this week's Monday up to
  // today; twice-weekly needs two different days, so two check-ins on the same Monday still leave
  // it due.
  const Row rows[] = {
      {__LINE__, "daily", {"2025-03-04"}, "2025-03-05", true},
      {__LINE__, "daily", {"2025-03-05"}, "2025-03-05", false},
      {__LINE__, "weekly", {}, "2025-03-03", true},
      {__LINE__, "weekly", {"2025-03-03"}, "2025-03-04", false},
      {__LINE__, "weekly", {"2025-03-03"}, "2025-03-09", false},
      {__LINE__, "weekly", {"2025-03-02"}, "2025-03-03", true},  // last week's does not count
      {__LINE__, "weekly", {"2025-03-07"}, "2025-03-05", true},  // a later date is not yet
      {__LINE__, "twiceWeekly", {"2025-03-03", "2025-03-03"}, "2025-03-04", true},
      {__LINE__, "twiceWeekly", {"2025-03-03", "2025-03-05"}, "2025-03-06", false},
      {__LINE__, "twiceWeekly", {"2025-03-03"}, "2025-03-09", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.goals.push_back(goal("g1"));
    book.goals[0].rhythm = row.rhythm;
    book.measures.push_back(measure("m", "howOften", 3));
    for (const auto& date : row.checkInDates) book.checkIns.push_back(checkIn("m", date, 1));
    EXPECT_EQ(isCheckInDue(book.index(), book.measures[0], book.goals[0], row.today), row.due);
  }
}

TEST(ScoringDue, NeverDueForGoalsNotUnderWayOrOneTimeMeasures) {
  Book book;
  // The goal starts 2025-03-06, the day after today, so it is not yet under way.
  book.goals.push_back(goal("g1", "healthy", 1, "2025-03-06"));
  book.goals[0].rhythm = "daily";
  book.measures = {measure("m", "howOften", 3), measure("d", "doneOrNot", 1)};
  auto index = book.index();
  EXPECT_FALSE(isCheckInDue(index, book.measures[0], book.goals[0], kToday));  // starts tomorrow
  EXPECT_TRUE(isCheckInDue(index, book.measures[0], book.goals[0], "2025-03-06"));
  // A done-or-not measure is never asked for, even by a daily goal on a day it is under way.
  EXPECT_FALSE(isCheckInDue(index, book.measures[1], book.goals[0], "2025-03-06"));
  // A goal set for later is not under way, so it is never due even within its dates.
  book.goals[0].state = "later";
  EXPECT_FALSE(isCheckInDue(index, book.measures[0], book.goals[0], "2025-03-06"));
}

TEST(ScoringDue, HabitsAreDoneForTheirPeriod) {
  plan::MeAction weekly;
  weekly.kind = "habit";
  weekly.repeat = "weekly";
  weekly.doneDates = {"2025-03-02", "2025-03-04"};
  plan::MeAction daily = weekly;
  daily.repeat = "daily";
  // A weekly habit done on Tuesday 2025-03-04 stays done through Sunday 2025-03-09 and is undone
  // again on Monday 2025-03-10.
  EXPECT_TRUE(isHabitDoneNow(weekly, "2025-03-09"));
  EXPECT_FALSE(isHabitDoneNow(weekly, "2025-03-10"));
  EXPECT_TRUE(isHabitDoneNow(daily, "2025-03-04"));
  EXPECT_FALSE(isHabitDoneNow(daily, kToday));
  // With no repeat, the habit is treated as daily, so only a tick on that same day counts.
  daily.repeat.reset();
  EXPECT_TRUE(isHabitDoneNow(daily, "2025-03-02"));
}

TEST(ScoringStreaks, DaysInARowUntilAWholeDayPasses) {
  struct Row {
    int line;
    std::vector<std::string> dates;
    int streak;
  };
  // Duplicate dates count once, and the run still stands when the last check-in was yesterday; in
  // the third row 2025-03-04 is missing, so a whole day has passed and the streak is 0.
  const Row rows[] = {
      {__LINE__, {"2025-03-04", "2025-03-03"}, 2},
      {__LINE__, {"2025-03-05", "2025-03-04", "2025-03-04", "2025-03-03", "2025-03-01"}, 3},
      {__LINE__, {"2025-03-03", "2025-03-02"}, 0},
      {__LINE__, {"2025-03-05"}, 1},
      {__LINE__, {}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.measures.push_back(measure("m", "howOften", 3));
    // Check-ins of a way to know that is gone still count: the person showed up.
    for (const auto& date : row.dates) book.checkIns.push_back(checkIn("gone", date, 1));
    // The flat list of check-ins and the index must agree on every row.
    EXPECT_EQ(dayStreak(book.checkIns, kToday), row.streak);
    EXPECT_EQ(dayStreak(book.index(), kToday), row.streak);
  }
}

TEST(ScoringStreaks, CompletedWeeksGoodOrBetterEndingLastWeek) {
  struct Row {
    int line;
    std::vector<std::optional<double>> recentFirst;  // last week, the week before, ...
    int limit;
    int streak;
  };
  // Row 1 counts 90, 75 and 69.6 (which rounds to 70, Good) and stops at 60; a missing week ends
  // the run, and the limit caps the count however long the run is.
  const Row rows[] = {
      {__LINE__, {90, 75, 69.6, 60, 95}, 26, 3},
      {__LINE__, {std::nullopt, 90, 90}, 26, 0},
      {__LINE__, {90, std::nullopt, 90}, 26, 1},
      {__LINE__, {90, 90, 90, 90}, 2, 2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.goals.push_back(goal("g1"));
    book.measures.push_back(measure("m", "howMuch", 100, "week"));
    for (std::size_t w = 0; w < row.recentFirst.size(); ++w) {
      if (!row.recentFirst[w]) continue;
      // Each week's check-in is put on its Wednesday, and with a weekly target of 100 the value is
      // also the week's score.
      const Day monday = dayNumber(kLastMonday) - 7 * static_cast<int>(w);
      book.checkIns.push_back(checkIn("m", dateOfDay(monday + 2), *row.recentFirst[w]));
    }
    // A great week so far never counts.
    book.checkIns.push_back(checkIn("m", kThisMonday, 100));
    EXPECT_EQ(weekStreak(book.index(), book.goals[0], kToday, row.limit), row.streak);
  }
}

// Builds an undone Me Do; createdAt serves as the last tie-breaker, as rows a and b show.
plan::MeDo meDo(const std::string& id, double priority, std::optional<std::string> due,
                double createdAt, std::optional<std::string> goalId = std::nullopt) {
  plan::MeDo m;
  m.id = id;
  m.item = "Item " + id;
  m.priority = priority;
  m.due = std::move(due);
  m.createdAt = createdAt;
  m.goalId = std::move(goalId);
  return m;
}

TEST(ScoringUrgency, UrgencyReasonsAndOrder) {
  struct Expect {
    const char* id;
    int urgency;
    std::optional<std::string> reason;
  };
  struct Row {
    int line;
    std::vector<plan::MeDo> meDos;
    std::vector<Expect> ranked;
  };
  // With no due date, priority 5 gives urgency 10 and priority 8 gives 16, so a due date adds 24
  // when one day overdue, 11 when three days away and 14 when due today; helping the behind goal
  // adds 6 more than the same due date alone (28 against 22).
  const Row rows[] = {
      {__LINE__,
       {meDo("high", 9, {}, 1), meDo("soon", 5, "2025-03-08", 2), meDo("late", 5, "2025-03-04", 3)},
       {{"late", 34, "overdue"}, {"soon", 21, "dueSoon"}, {"high", 18, "highPriority"}}},
      {__LINE__,
       {meDo("b", 5, {}, 2), meDo("a", 5, {}, 1)},
       {{"a", 10, std::nullopt}, {"b", 10, std::nullopt}}},
      // Equal urgency: the earlier due date first, and any due date before none.
      {__LINE__,
       {meDo("none", 8, {}, 1), meDo("far", 1, "2025-03-09", 3), meDo("near", 3, "2025-03-13", 2)},
       {{"none", 16, "highPriority"}, {"far", 12, std::nullopt}, {"near", 12, std::nullopt}}},
      // Due weeks away adds nothing, yet still sorts before no due date at all.
      {__LINE__,
       {meDo("undated", 5, {}, 1), meDo("dated", 5, "2025-04-30", 2)},
       {{"dated", 10, std::nullopt}, {"undated", 10, std::nullopt}}},
      {__LINE__,
       {meDo("today", 1, kToday, 1), meDo("helps", 5, "2025-03-07", 2, "behind"),
        meDo("other", 5, "2025-03-07", 3, "fine"), meDo("weeks", 5, "2025-04-30", 4)},
       {{"helps", 28, "helpsBehindGoal"},
        {"other", 22, "dueSoon"},
        {"today", 16, "dueToday"},
        {"weeks", 10, std::nullopt}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    auto meDos = row.meDos;
    meDos.push_back(meDo("finished", 10, "2025-01-01", 0));
    meDos.back().done = true;
    // Only the goal "behind" counts as behind, and the finished Me Do must not be ranked at all.
    auto ranked = rankMeDos(meDos, {"behind"}, kToday);
    ASSERT_EQ(ranked.size(), row.ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(ranked[i].meDo.id, row.ranked[i].id);
      EXPECT_EQ(ranked[i].urgency, row.ranked[i].urgency);
      EXPECT_EQ(ranked[i].reason, row.ranked[i].reason);
    }
  }
}

}  // namespace
}  // namespace tovrika::scoring
