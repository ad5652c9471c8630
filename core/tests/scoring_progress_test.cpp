/*
 * Checks the pure scoring pieces against rows of hand-picked numbers: levels and feeling words for
 * a score, the progress of one value against a measure, whether a target is complete, and what a
 * measure's week came to. WeekRow and expectWeeks run each week case through a scoring index built
 * from one measure and its check-ins, with no goals. Every row records its line, so a failing row
 * can be found; measures and check-ins come from the scoring fixture, with last week starting
 * Monday 2025-02-24.
 */
#include <gtest/gtest.h>

#include "scoring/levels.h"
#include "scoring/progress.h"
#include "scoring/target.h"
#include "scoring/week_result.h"
#include "scoring_fixture.h"

namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;

// Scores are rounded before the level is chosen: 85.5 becomes 86 and is great while 85.4 becomes
// 85 and is good; 69.5 is good and 69.4 so-so; 39.5 is slipping and 39.4 off.
TEST(ScoringLevels, RoundsBeforeComparing) {
  const struct {
    double score;
    const char* level;
  } rows[] = {{85.5, "great"}, {85.4, "good"},     {86, "great"}, {69.5, "good"}, {69.4, "soso"},
              {59.5, "soso"},  {39.5, "slipping"}, {39.4, "off"}, {0, "off"},     {100, "great"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.score);
    EXPECT_STREQ(levelFor(row.score), row.level);
  }
  ASSERT_NE(levelInfo("soso"), nullptr);
  EXPECT_STREQ(levelInfo("soso")->word, "So-so");
  EXPECT_EQ(levelInfo("none"), nullptr);
}

// There are five faces at 20, 40, 60, 80 and 100; values outside the scale clamp to the ends, and
// 70 rounds up to Good while 69 stays Okay.
TEST(ScoringLevels, FeelingWordsRoundToTheNearestFaceWithinTheScale) {
  const struct {
    double percentage;
    const char* word;
  } rows[] = {{20, "Rough"}, {40, "Low"},    {60, "Okay"}, {80, "Good"}, {100, "Great"},
              {0, "Rough"},  {150, "Great"}, {70, "Good"}, {69, "Okay"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.percentage);
    EXPECT_STREQ(feelingWord(row.percentage), row.word);
  }
  // Step 3 of the five-step scale maps to 60 percent.
  EXPECT_EQ(feelingPercent(3), 60);
}

TEST(ScoringProgress, EachKindAndItsEdges) {
  struct Row {
    int line;
    const char* kind;
    double target;
    std::optional<double> start;
    double value;
    double expected;
  };
  // Some worked rows: stayUnder with target 0 and start 20 scores (20 - 5) / 20 = 75 for a value
  // of 5; moveNumber from 200 towards 180 scores 50 at 190 and 0 at 210; from 200 towards 500 a
  // value of 350 is halfway, 50.
  const Row rows[] = {
      {__LINE__, "howOften", 4, {}, 3, 75},        {__LINE__, "howOften", 4, {}, 9, 100},
      {__LINE__, "howMuch", 0, {}, 2, 100},        {__LINE__, "howMuch", 0, {}, 0, 0},
      {__LINE__, "howItFeels", 80, {}, 60, 75},    {__LINE__, "stayUnder", 10, {}, 20, 50},
      {__LINE__, "stayUnder", 10, {}, 10, 100},    {__LINE__, "stayUnder", 10, {}, 0, 100},
      {__LINE__, "stayUnder", 0, 20, 5, 75},       {__LINE__, "stayUnder", 0, 20, 30, 0},
      {__LINE__, "stayUnder", 0, {}, 1, 0},        {__LINE__, "stayUnder", 0, {}, 0, 100},
      {__LINE__, "moveNumber", 180, 200, 190, 50}, {__LINE__, "moveNumber", 180, 200, 170, 100},
      {__LINE__, "moveNumber", 180, 200, 210, 0},  {__LINE__, "moveNumber", 500, 200, 350, 50},
      {__LINE__, "moveNumber", 10, {}, 5, 50},  // no start counts from zero
      {__LINE__, "moveNumber", 5, 5, 5, 100},      {__LINE__, "moveNumber", 5, 5, 6, 0},
      {__LINE__, "doneOrNot", 1, {}, 1, 100},      {__LINE__, "doneOrNot", 1, {}, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_NEAR(measureProgress(measure("m", row.kind, row.target, "week", row.start), row.value),
                row.expected, 1e-9);
  }
}

TEST(ScoringTarget, IncompleteTargetsAreRefused) {
  struct Row {
    int line;
    const char* kind;
    double target;
    std::optional<double> start;
    bool complete;
  };
  // howOften 2.5, howItFeels 10, howMuch 0.05, a moveNumber with no start or with a start equal to
  // its target, and a stayUnder target of 0 without a start are all refused.
  const Row rows[] = {
      {__LINE__, "howOften", 2.5, {}, false},  {__LINE__, "howOften", 3, {}, true},
      {__LINE__, "howItFeels", 10, {}, false}, {__LINE__, "howItFeels", 80, {}, true},
      {__LINE__, "moveNumber", 5, 5, false},   {__LINE__, "moveNumber", 5, {}, false},
      {__LINE__, "stayUnder", 0, {}, false},   {__LINE__, "stayUnder", 0, 20, true},
      {__LINE__, "howMuch", 0.05, {}, false},  {__LINE__, "doneOrNot", 0, {}, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(isTargetComplete(measure("m", row.kind, row.target, "week", row.start)),
              row.complete);
  }
}

// One measure, its check-ins and a window; what the week came to.
struct WeekRow {
  int line;
  plan::Measure measure;
  std::vector<plan::CheckIn> checkIns;
  std::string week;
  WeekOptions options;
  WeekResult expected;
};

// Checks whether actual and score are present before comparing their values, so a missing score is
// reported apart from a wrong one.
void expectWeeks(const std::vector<WeekRow>& rows) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // No goals are given, so a week is scored from the measure and its check-ins alone.
    auto index = buildScoringIndex({}, {row.measure}, row.checkIns);
    auto result = weekResult(row.measure, index, row.week, row.options);
    EXPECT_EQ(result.actual.has_value(), row.expected.actual.has_value());
    EXPECT_EQ(result.score.has_value(), row.expected.score.has_value());
    if (result.actual && row.expected.actual) {
      EXPECT_NEAR(*result.actual, *row.expected.actual, 1e-9);
    }
    if (result.score && row.expected.score) {
      EXPECT_NEAR(*result.score, *row.expected.score, 1e-9);
    }
  }
}

TEST(ScoringWeekResult, AmountsCountsAndLimits) {
  const auto steps = measure("m", "howMuch", 7000, "day");
  const auto walks = measure("m", "howOften", 4, "week");
  const auto limit = measure("m", "stayUnder", 10, "week");
  const auto dailyLimit = measure("m", "stayUnder", 10, "day");
  const auto none = measure("m", "stayUnder", 0, "week", 20);
  expectWeeks({
      // Days without a check-in are skipped: two days of 8,000 and 7,000 average 7,500.
      {__LINE__,
       steps,
       {checkIn("m", "2025-02-24", 3000), checkIn("m", "2025-02-24", 5000),
        checkIn("m", "2025-02-26", 7000)},
       kLastMonday,
       {},
       {7500.0, 100.0}},
      // The score is the average of the day scores, not the progress of the average.
      {__LINE__,
       steps,
       {checkIn("m", "2025-02-24", 14000), checkIn("m", "2025-02-25", 0)},
       kLastMonday,
       {},
       {7000.0, 50.0}},
      {__LINE__,
       walks,
       {checkIn("m", "2025-02-24", 1), checkIn("m", "2025-02-25", 1), checkIn("m", "2025-03-02", 1),
        checkIn("m", "2025-03-03", 1), checkIn("m", "2025-02-23", 1)},
       kLastMonday,
       {},
       {3.0, 75.0}},
      {__LINE__, limit, {checkIn("m", "2025-02-25", 20)}, kLastMonday, {}, {20.0, 50.0}},
      {__LINE__, limit, {checkIn("m", "2025-02-25", 10)}, kLastMonday, {}, {10.0, 100.0}},
      // No check-in is no score, never a perfect week under the limit.
      {__LINE__, limit, {checkIn("m", "2025-02-17", 1)}, kLastMonday, {}, {}},
      {__LINE__,
       dailyLimit,
       {checkIn("m", "2025-02-24", 5), checkIn("m", "2025-02-24", 15),
        checkIn("m", "2025-02-27", 40)},
       kLastMonday,
       {},
       {30.0, 37.5}},
      {__LINE__, none, {checkIn("m", "2025-02-25", 5)}, kLastMonday, {}, {5.0, 75.0}},
      // A partial week is held to the whole week's target.
      {__LINE__,
       walks,
       {checkIn("m", "2025-03-03", 1), checkIn("m", "2025-03-05", 1),
        checkIn("m", "2025-03-06", 1)},
       kThisMonday,
       {{kToday}, {}},
       {2.0, 50.0}},
  });
}

TEST(ScoringWeekResult, FeelingsAveragePerCheckInWeeklyAndPerDayDaily) {
  const auto weekly = measure("m", "howItFeels", 80, "week");
  const auto daily = measure("m", "howItFeels", 80, "day");
  const std::vector<plan::CheckIn> ratings = {checkIn("m", "2025-02-24", 60),
                                              checkIn("m", "2025-02-24", 80),
                                              checkIn("m", "2025-02-25", 100)};
  expectWeeks({
      {__LINE__, weekly, ratings, kLastMonday, {}, {80.0, 100.0}},
      // Monday averages to 70 first, so the two days give (70 + 100) / 2.
      {__LINE__, daily, ratings, kLastMonday, {}, {85.0, (87.5 + 100) / 2}},
  });
}

TEST(ScoringWeekResult, ReadingsCarryForwardAndTheLastStoredWins) {
  const auto weight = measure("m", "moveNumber", 180, "day", 200);
  expectWeeks({
      {__LINE__, weight, {checkIn("m", "2025-02-10", 190)}, kLastMonday, {}, {190.0, 50.0}},
      {__LINE__, weight, {checkIn("m", "2025-02-25", 170)}, kLastMonday, {}, {170.0, 100.0}},
      {__LINE__, weight, {checkIn("m", "2025-02-25", 210)}, kLastMonday, {}, {210.0, 0.0}},
      // Same latest day: the one stored last counts, whatever the values.
      {__LINE__,
       weight,
       {checkIn("m", "2025-02-26", 185), checkIn("m", "2025-02-20", 181),
        checkIn("m", "2025-02-26", 190)},
       kLastMonday,
       {},
       {190.0, 50.0}},
      // Stored order is plan order, not date order: the later date wins over a later entry.
      {__LINE__,
       weight,
       {checkIn("m", "2025-02-27", 190), checkIn("m", "2025-02-25", 182)},
       kLastMonday,
       {},
       {190.0, 50.0}},
      {__LINE__, weight, {checkIn("m", "2025-03-03", 190)}, kLastMonday, {}, {}},
      // `through` ends the window early: a reading after it is not seen yet.
      {__LINE__,
       weight,
       {checkIn("m", "2025-03-03", 190), checkIn("m", "2025-03-06", 180)},
       kThisMonday,
       {{kToday}, {}},
       {190.0, 50.0}},
  });
}

TEST(ScoringWeekResult, DoneStaysDoneAndAnEndedGoalUndoneScoresZero) {
  const auto once = measure("m", "doneOrNot", 1);
  // A done check-in in any earlier week keeps the measure at 100, even when the goal has already
  // ended.
  expectWeeks({
      {__LINE__, once, {checkIn("m", "2024-11-05", 1)}, kLastMonday, {}, {1.0, 100.0}},
      {__LINE__,
       once,
       {checkIn("m", "2024-11-05", 1)},
       kLastMonday,
       {{}, {"2025-01-01"}},
       {1.0, 100.0}},
      {__LINE__, once, {checkIn("m", "2025-02-25", 0)}, kLastMonday, {}, {}},
      {__LINE__, once, {}, kLastMonday, {{}, {"2025-02-28"}}, {0.0, 0.0}},
      // The goal ends on the window's last day: not yet over.
      {__LINE__, once, {}, kLastMonday, {{}, {"2025-03-02"}}, {}},
      {__LINE__, once, {checkIn("m", "2025-03-04", 1)}, kLastMonday, {}, {}},
  });
}

}  // namespace
}  // namespace tovrika::scoring
