/*
 * Pins down the scoring rules with small hand-built books from the fixture: weekly goal, scorecard
 * and overall scores, the views with their headline, delta and trend, measure views, pace, the
 * balance spread and line, and the shared chart floor. Each test fills a Book's goals, measures
 * and check-ins, builds its index and passes it to the function under test with a fixed day such
 * as kToday, kThisMonday or kLastMonday. Most tests are tables whose rows carry __LINE__, which
 * SCOPED_TRACE prints so a failing row can be found.
 */
#include <gtest/gtest.h>

#include "scoring/balance.h"
#include "scoring/chart.h"
#include "scoring/pace.h"
#include "scoring/score_view.h"
#include "scoring/week_scores.h"
#include "scoring_fixture.h"

namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;

// A goal with one weekly amount against 100, so a check-in's value is its score.
void addScoredGoal(Book& book, const std::string& id, const std::string& scorecard, double rank,
                   std::vector<std::pair<std::string, double>> weeks) {
  book.goals.push_back(goal(id, scorecard, rank));
  // The measure's id is the goal's id plus m; an empty list of weeks leaves the goal unscored.
  book.measures.push_back(measure(id + "m", "howMuch", 100, "week", {}, id));
  for (const auto& [date, value] : weeks) book.checkIns.push_back(checkIn(id + "m", date, value));
}

void expectScore(Score actual, Score expected) {
  // ASSERT stops the test before an empty actual could be dereferenced.
  ASSERT_EQ(actual.has_value(), expected.has_value());
  if (actual) {
    EXPECT_NEAR(*actual, *expected, 1e-9);
  }
}

TEST(ScoringWeekScores, AGoalAveragesOnlyTheMeasuresThatScored) {
  Book book;
  book.goals.push_back(goal("g1"));
  book.measures = {measure("a", "howMuch", 100, "week"), measure("b", "howOften", 4, "week")};
  book.checkIns = {checkIn("a", "2025-02-25", 90)};
  // Measure b has no check-in, so it is left out rather than counted as 0: the goal scores 90, not
  // 45.
  expectScore(goalWeekScore(book.index(), book.goals[0], kLastMonday), 90.0);
  // Nothing is checked in this week, and a goal with no measures at all scores nothing either.
  expectScore(goalWeekScore(book.index(), book.goals[0], kThisMonday), std::nullopt);
  Book empty;
  empty.goals.push_back(goal("g1"));
  expectScore(goalWeekScore(empty.index(), empty.goals[0], kLastMonday), std::nullopt);
}

TEST(ScoringWeekScores, RankWeightsAndGoalsAlsoCounting) {
  const std::string w = "2025-02-25";
  struct Row {
    int line;
    std::vector<std::optional<double>> byRank;  // scores of ranks 1, 2, 3; none is no check-in
    std::optional<double> alsoCounting;
    Score expected;
  };
  // Ranks 1 to 3 weigh 3, 2 and 1, so 300 + 100 + 0 over 6; with rank 1 unscored its weight 3
  // drops out, leaving 100 over 3; x adds 100 at weight 1 for 500 over 7; x alone gives its own
  // 40.
  const Row rows[] = {
      {__LINE__, {100, 50, 0}, {}, 400.0 / 6},
      {__LINE__, {std::nullopt, 50, 0}, {}, 100.0 / 3},
      // Weight 1, exactly like the lowest rank.
      {__LINE__, {100, 50, 0}, 100.0, 500.0 / 7},
      {__LINE__, {std::nullopt, std::nullopt, std::nullopt}, 40.0, 40.0},
      {__LINE__, {std::nullopt, std::nullopt, std::nullopt}, {}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    // Stored out of rank order, so the weights must come from the ranks.
    for (int r : {3, 1, 2}) {
      std::vector<std::pair<std::string, double>> weeks;
      if (row.byRank[r - 1]) weeks.emplace_back(w, *row.byRank[r - 1]);
      addScoredGoal(book, "r" + std::to_string(r), "money", r, weeks);
    }
    std::vector<std::pair<std::string, double>> other;
    if (row.alsoCounting) other.emplace_back(w, *row.alsoCounting);
    addScoredGoal(book, "x", "people", 1, other);
    // x belongs to people but also counts in money.
    book.goals.back().alsoIn = {"money"};
    // Goals that are not active count nowhere.
    addScoredGoal(book, "later", "money", 1, {{w, 0}});
    book.goals.back().state = "later";
    expectScore(scorecardWeekScore(book.index(), "money", kLastMonday), row.expected);
  }
}

TEST(ScoringWeekScores, TiesInRankFollowCreation) {
  std::vector<plan::Goal> goals = {goal("b", "healthy", 2), goal("a", "healthy", 2),
                                   goal("c", "healthy", 1), goal("z", "people", 1)};
  goals[0].createdAt = 20;
  goals[1].createdAt = 10;
  goals[3].alsoIn = {"healthy"};
  // c has the lowest rank number, and the a and b tie at rank 2 is broken by createdAt 10 before
  // 20, against their vector order.
  auto ranked = rankedGoals(goals, "healthy");
  ASSERT_EQ(ranked.size(), 3u);
  EXPECT_EQ(ranked[0].id, "c");
  EXPECT_EQ(ranked[1].id, "a");
  EXPECT_EQ(ranked[2].id, "b");
  // z counts in healthy only through alsoIn, so it never appears among the ranked goals.
  auto also = alsoCountingGoals(goals, "healthy");
  ASSERT_EQ(also.size(), 1u);
  EXPECT_EQ(also[0].id, "z");
}

TEST(ScoringWeekScores, OverallWeighsEveryScoredScorecardEqually) {
  Book book;
  addScoredGoal(book, "h1", "healthy", 1, {{"2025-02-25", 80}});
  addScoredGoal(book, "m1", "money", 1, {{"2025-02-25", 60}});
  addScoredGoal(book, "m2", "money", 2, {{"2025-02-25", 60}});
  addScoredGoal(book, "b1", "better", 1, {});
  // Healthy scores 80 and money 60 from two goals at 60; better has no check-in and is skipped, so
  // (80 + 60) / 2 = 70, with money weighed once and better not counted as 0.
  expectScore(overallWeekScore(book.index(), kLastMonday), 70.0);
}

TEST(ScoringViews, CompletedWeekFirstThenTheWeekSoFar) {
  // Monday morning: nothing yet this week, last week is the score and it is final.
  Book book;
  addScoredGoal(book, "g1", "healthy", 1, {{"2025-02-18", 60}, {"2025-02-25", 80}});
  auto view = goalView(book.index(), book.goals[0], kThisMonday);
  expectScore(view.score, 80.0);
  EXPECT_FALSE(view.provisional);
  // previous is the week before the headline week.
  expectScore(view.previous, 60.0);
  // 80 minus 60 is 20, so the trend is up.
  EXPECT_EQ(view.delta, 20);
  EXPECT_EQ(view.trend, "up");
  expectScore(view.soFar, std::nullopt);
  // series[11] is last week and series[10] the week before it.
  expectScore(view.series[11], 80.0);
  expectScore(view.series[10], 60.0);

  // A new plan whose first check-ins are this week.
  Book fresh;
  addScoredGoal(fresh, "g1", "healthy", 1, {{"2025-03-04", 40}, {"2025-03-06", 50}});
  fresh.goals[0].startDate = "2025-03-03";
  // One goal feeds its scorecard and the overall score, so all three views must agree.
  for (const auto& v :
       {goalView(fresh.index(), fresh.goals[0], kToday),
        scorecardView(fresh.index(), "healthy", kToday), overallView(fresh.index(), kToday)}) {
    expectScore(v.score, 40.0);  // through today: Thursday's check-in is not seen yet
    EXPECT_TRUE(v.provisional);
    // When the headline comes from the week so far there is no earlier scored week, hence no delta
    // or trend.
    expectScore(v.previous, std::nullopt);
    EXPECT_EQ(v.delta, std::nullopt);
    EXPECT_EQ(v.trend, std::nullopt);
  }
  // No score anywhere: not provisional, nothing to show.
  Book none;
  none.goals.push_back(goal("g1"));
  auto empty = goalView(none.index(), none.goals[0], kToday);
  // provisional stays false when nothing is scored at all.
  EXPECT_FALSE(empty.provisional);
  expectScore(empty.score, std::nullopt);
}

TEST(ScoringViews, DeltaAndTrendComeFromRoundedScores) {
  struct Row {
    int line;
    double last, before;
    std::optional<int> delta;
    const char* trend;
  };
  // Both scores are rounded before subtracting: 72.4 and 67.6 become 72 and 68, a delta of 4
  // though the raw gap is 4.8, while halves round up, so 72.5 and 67.5 become 73 and 68. A delta
  // of 5 or more either way is up or down, and anything smaller is level.
  const Row rows[] = {{__LINE__, 72.4, 67.6, 4, "level"},
                      {__LINE__, 72.5, 67.5, 5, "up"},
                      {__LINE__, 60.4, 65.5, -6, "down"},
                      {__LINE__, 62.5, 67.4, -4, "level"},
                      {__LINE__, 61.5, 67.4, -5, "down"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    addScoredGoal(book, "g1", "healthy", 1, {{"2025-02-18", row.before}, {"2025-02-25", row.last}});
    auto view = scorecardView(book.index(), "healthy", kToday);
    EXPECT_EQ(view.delta, row.delta);
    EXPECT_EQ(view.trend, row.trend);
    // scoreChange yields the same rounded delta straight from two scores.
    EXPECT_EQ(scoreChange(row.last, row.before), *row.delta);
  }
}

TEST(ScoringViews, AGoalShowsNothingBeforeItsFirstWeekButItsScorecardDoes) {
  Book book;
  addScoredGoal(book, "g1", "healthy", 1, {{"2025-02-12", 30}, {"2025-02-20", 90}});
  book.goals[0].startDate = "2025-02-19";  // a Wednesday: its week begins 2025-02-17
  auto index = book.index();
  auto goalSeries = goalView(index, book.goals[0], kToday).series;
  auto scorecardSeries = scorecardView(index, "healthy", kToday).series;
  expectScore(goalSeries[9], std::nullopt);  // week of 2025-02-10
  // The 2025-02-12 check-in falls before the goal's first week, so it scores in the scorecard but
  // not in the goal.
  expectScore(scorecardSeries[9], 30.0);
  expectScore(goalSeries[10], 90.0);
  // Last week has no score, so the goal's view falls back to the week so far.
  expectScore(goalSeries[11], std::nullopt);
}

TEST(ScoringViews, MeasureViewKeepsResultsActualsAndTheirTrend) {
  Book book;
  book.goals.push_back(goal("g1", "healthy", 1, "2025-02-10"));
  book.measures.push_back(measure("w", "moveNumber", 180, "day", 200));
  book.checkIns = {checkIn("w", "2025-02-03", 199), checkIn("w", "2025-02-19", 195),
                   checkIn("w", "2025-02-26", 190), checkIn("w", "2025-03-04", 188)};
  auto view = measureView(book.index(), book.measures[0], book.goals[0], kToday);
  // The week of 2025-02-03 is before the goal's start: empty, though a reading exists.
  EXPECT_EQ(view.results[8], WeekResult{});
  // The first week of the goal sees the earlier reading carried forward.
  EXPECT_EQ(view.results[9].actual, 199.0);
  // Last completed week's reading 190 and the one before's 195 give the trend, which follows the
  // number itself, falling here, even though progress toward 180 rose.
  EXPECT_EQ(view.lastActual, 190.0);
  EXPECT_EQ(view.prevActual, 195.0);
  EXPECT_EQ(view.numberTrend, "down");
  // From 200 toward 180, a reading of 190 is halfway, 50, and 195 a quarter of the way, 25; the
  // daily period does not change how a moving number is read.
  expectScore(view.score, 50.0);
  expectScore(view.previous, 25.0);
  // The week so far holds this week's reading of 188.
  EXPECT_EQ(view.soFarResult.actual, 188.0);
}

TEST(ScoringPace, AMovingNumberAgainstTheCalendar) {
  // 50 days long, 20 days in: elapsed 0.4.
  struct Row {
    int line;
    std::optional<double> reading;  // from 0 toward 100
    const char* status;
    std::optional<int> days;
  };
  // Progress from 0 toward 100 is set against 0.4 of the 50 days elapsed: 60 is 0.2 ahead, 0.2 ×
  // 50 = 10 days; 30 is 0.1 behind, 5 days; 40 matches exactly. Reaching or passing the target is
  // done, and no reading gives none.
  const Row rows[] = {{__LINE__, 60, "ahead", 10}, {__LINE__, 30, "behind", 5},
                      {__LINE__, 40, "onPace", 0}, {__LINE__, 100, "done", 0},
                      {__LINE__, 120, "done", 0},  {__LINE__, {}, "none", std::nullopt}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.goals.push_back(goal("g1", "healthy", 1, "2025-02-13", "2025-04-04"));
    // The unchecked howOften measure beside it leaves the status to the moving number in every
    // row.
    book.measures.push_back(measure("how", "howOften", 3, "week"));
    book.measures.push_back(measure("n", "moveNumber", 100, "week", 0));
    if (row.reading) book.checkIns.push_back(checkIn("n", "2025-02-20", *row.reading));
    auto pace = paceOf(book.index(), book.goals[0], kToday);
    EXPECT_EQ(pace.status, row.status);
    EXPECT_EQ(pace.days, row.days);
    EXPECT_EQ(pace.totalDays, 50);
    EXPECT_EQ(pace.daysLeft, 30);
    EXPECT_DOUBLE_EQ(pace.elapsed, 0.4);
    EXPECT_EQ(pace.firstWeek, std::nullopt);
  }
  Book row;
  row.goals.push_back(goal("g1", "healthy", 1, "2025-02-13", "2025-04-04"));
  row.measures.push_back(measure("n", "moveNumber", 100, "week", 0));
  row.checkIns.push_back(checkIn("n", "2025-02-20", 60));
  // paceWords turns the 10 days ahead into its sentence.
  EXPECT_EQ(paceWords(paceOf(row.index(), row.goals[0], kToday)), "10 days ahead of pace");
}

TEST(ScoringPace, AOneTimeThingIsOnPaceUntilItsEndDate) {
  struct Row {
    int line;
    const char* today;
    bool done;
    const char* status;
    std::optional<int> days;
    double progress;
  };
  // On the end date the one-time measure is still on pace with no day count; each day after it
  // adds a day behind. A done check-in at any earlier time gives done with progress 1.
  const Row rows[] = {
      {__LINE__, "2025-03-05", false, "onPace", std::nullopt, 0},
      {__LINE__, "2025-03-06", false, "behind", 1, 0},
      {__LINE__, "2025-03-12", false, "behind", 7, 0},
      {__LINE__, "2025-03-12", true, "done", 0, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    book.goals.push_back(goal("g1", "healthy", 1, "2025-01-01", "2025-03-05"));
    book.measures.push_back(measure("d", "doneOrNot", 1));
    if (row.done) book.checkIns.push_back(checkIn("d", "2025-01-20", 1));
    auto pace = paceOf(book.index(), book.goals[0], row.today);
    EXPECT_EQ(pace.status, row.status);
    EXPECT_EQ(pace.days, row.days);
    EXPECT_EQ(pace.progress, row.progress);
    // daysLeft is 0 on the end date and after it in every row here.
    EXPECT_EQ(pace.daysLeft, 0);
  }
}

TEST(ScoringPace, AOneTimeThingBesideOtherMeasuresFollowsTheWeeklyScores) {
  Book book;
  book.goals.push_back(goal("g1", "healthy", 1, "2025-01-01", "2025-02-01"));
  book.measures = {measure("d", "doneOrNot", 1), measure("a", "howMuch", 100, "week")};
  book.checkIns = {checkIn("a", "2025-02-18", 90), checkIn("a", "2025-02-25", 90)};
  // Past its end and undone: the one-time measure scores 0, the goal averages 45 twice.
  auto pace = paceOf(book.index(), book.goals[0], kToday);
  // With another measure beside it, pace follows the weekly goal scores, so neither a day count
  // nor progress is given.
  EXPECT_EQ(pace.status, "behind");
  EXPECT_EQ(pace.days, std::nullopt);
  EXPECT_EQ(pace.progress, std::nullopt);
}

TEST(ScoringPace, OtherGoalsCompareTheLastTwoCompletedWeeks) {
  struct Row {
    int line;
    std::optional<double> last, before;
    std::string start;
    const char* status;
    std::optional<bool> firstWeek;
  };
  // A last week of 69.6 is on pace while 69.4 after 65 is behind; 69.4 with no earlier week, or 90
  // after 20, is on pace. Without a last completed week the status is none, and in these rows
  // firstWeek is set only then: true for a goal starting this week or later, false for one that
  // simply has no score last week.
  const Row rows[] = {
      {__LINE__, 69.6, 69.4, "2024-01-01", "onPace", {}},
      {__LINE__, 69.4, 65, "2024-01-01", "behind", {}},
      {__LINE__, 69.4, {}, "2024-01-01", "onPace", {}},
      {__LINE__, 90, 20, "2024-01-01", "onPace", {}},
      {__LINE__, {}, 20, "2024-01-01", "none", false},
      {__LINE__, {}, {}, "2025-03-04", "none", true},
      {__LINE__, {}, {}, "2025-03-20", "none", true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Book book;
    std::vector<std::pair<std::string, double>> weeks;
    if (row.before) weeks.emplace_back("2025-02-18", *row.before);
    if (row.last) weeks.emplace_back("2025-02-25", *row.last);
    addScoredGoal(book, "g1", "healthy", 1, weeks);
    book.goals[0].startDate = row.start;
    auto pace = paceOf(book.index(), book.goals[0], kToday);
    EXPECT_EQ(pace.status, row.status);
    EXPECT_EQ(pace.days, std::nullopt);
    EXPECT_EQ(pace.progress, std::nullopt);
    EXPECT_EQ(pace.firstWeek, row.firstWeek);
  }
}

TEST(ScoringPace, EndedGoals) {
  auto g = goal("g1", "healthy", 1, "2025-01-01", "2025-03-04");
  EXPECT_TRUE(isEnded(g, kToday));
  // Ended means the end date lies before today; on the end date itself the goal has not ended.
  EXPECT_FALSE(isEnded(g, "2025-03-04"));
  g.state = "done";
  // A done goal is not ended, even past its end date.
  EXPECT_FALSE(isEnded(g, kToday));
  // An end before the start still gives a one-day goal.
  Book book;
  book.goals.push_back(goal("g1", "healthy", 1, "2025-03-10", "2025-03-01"));
  // totalDays is 1 here rather than a negative span.
  EXPECT_EQ(paceOf(book.index(), book.goals[0], kToday).totalDays, 1);
}

TEST(ScoringBalance, SpreadOfCompletedRoundedScores) {
  auto view = [](Score score, bool provisional = false) {
    ScoreView v;
    v.score = score;
    v.provisional = provisional;
    return v;
  };
  struct Row {
    int line;
    std::vector<ScoreView> views;
    std::optional<int> spread;
  };
  // The spread uses only non-provisional scores, rounded, and needs at least two: 80.4 and 55.5
  // become 80 and 56, a spread of 24, while 80.5 gives 81 and 25. The provisional 10 is ignored,
  // so 81 against 70 gives 11, and 90 alone gives no spread.
  const Row rows[] = {
      {__LINE__, {view(80), view({}), view({}), view({})}, std::nullopt},
      {__LINE__, {view(80.4), view(55.5), view({}), view({})}, 24},
      {__LINE__, {view(80.5), view(55.5), view({}), view({})}, 25},
      {__LINE__, {view(80.5), view(10, true), view(70), view({})}, 11},
      {__LINE__, {view(90), view(10, true), view({}), view({})}, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(balanceSpread(row.views), row.spread);
  }
  // The named pair takes so-far scores too, and the earlier scorecard on a tie.
  auto pair = balancePair({view(80), view(80), view(50), view(30, true)});
  ASSERT_TRUE(pair);
  // Views 0 and 1 tie at 80 and the earlier index wins; the provisional 30 at index 3 is lowest,
  // 50 below.
  EXPECT_EQ(pair->highest, 0u);
  EXPECT_EQ(pair->lowest, 3u);
  EXPECT_EQ(pair->gap, 50);
}

// The line under the balance bars: 25 points of spread is where the scorecards tilt, and the
// tilting line names the pair by view scores, so-far ones included.
TEST(ScoringBalance, TheLineUnderTheBars) {
  auto view = [](Score score, bool provisional = false) {
    ScoreView v;
    v.score = score;
    v.provisional = provisional;
    return v;
  };
  const std::vector<std::string> names = {"Healthy Me", "Me and My People", "Money Matters",
                                          "A Better Me"};
  struct Row {
    int line;
    std::vector<ScoreView> views;
    const char* kind;  // empty for no line
    const char* text;
  };
  // One score gives no line. A spread under 25 reads as in balance, using the singular for 1
  // point; 25 or more tilts. In the last row the non-provisional spread is 95 against 60, so it
  // tilts, but the named pair includes the so-far 20: 95 minus 20 is 75.
  const Row rows[] = {
      {__LINE__, {view(80), view({}), view({}), view({})}, "", ""},
      {__LINE__,
       {view(80.4), view(55.5), view({}), view({})},
       "inBalance",
       "In balance: your scorecards are within 24 points of each other."},
      {__LINE__,
       {view(70), view(69), view({}), view({})},
       "inBalance",
       "In balance: your scorecards are within 1 point of each other."},
      {__LINE__,
       {view(80.5), view(55.5), view({}), view({})},
       "tilting",
       "Healthy Me and Me and My People are 25 points apart."},
      {__LINE__,
       {view(90), view(60), view(95), view(20, true)},
       "tilting",
       "Money Matters and A Better Me are 75 points apart."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    auto line = balanceLine(row.views, names);
    EXPECT_EQ(line ? line->kind : "", row.kind);
    EXPECT_EQ(line ? line->text : "", row.text);
  }
}

// Charts drawn together share a floor in steps of 20, never above 60.
TEST(ScoringCharts, LowerBoundOfSeveralSeries) {
  struct Row {
    int line;
    std::vector<std::vector<Score>> series;
    int bound;
  };
  // The floor is the lowest present score rounded down to a multiple of 20, capped at 60: 64 gives
  // 60, 45 gives 40, 20 stays 20, 19.9 drops to 0, and 90 would give 80 but is capped. No series,
  // or only empty scores, gives 0.
  const Row rows[] = {
      {__LINE__, {{72, 85}, {{}, 64}}, 60},
      {__LINE__, {{15}}, 0},
      {__LINE__, {}, 0},
      {__LINE__, {{{}, {}}}, 0},
      {__LINE__, {{90, 99}}, 60},
      {__LINE__, {{45}}, 40},
      {__LINE__, {{20}}, 20},
      {__LINE__, {{19.9, 80}}, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(chartLowerBound(row.series), row.bound);
  }
}

}  // namespace
}  // namespace tovrika::scoring
