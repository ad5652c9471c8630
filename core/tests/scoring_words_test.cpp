/*
 * Checks the helpers that turn scoring numbers into the words a user sees. These cover plain
 * numbers with thousands separators, percentage scores, amounts whose unit is made singular or
 * turned into dollars, and counted phrases. They also cover the target, value and this-week
 * wording for each measure kind, and pace and days-left phrases. Each table row records its own
 * __LINE__, and SCOPED_TRACE prints it, so a failing expectation names the row that caused it.
 * Measures are built through the fixture's measure helper, wrapped in a lambda with defaults.
 */
#include <gtest/gtest.h>

#include "scoring/pace.h"
#include "scoring/words.h"
#include "scoring_fixture.h"

namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;

TEST(ScoringWords, NumbersAndScores) {
  const struct {
    int line;
    double n;
    const char* text;
  } rows[] = {
      {__LINE__, 7000, "7,000"},
      {__LINE__, 2, "2"},
      {__LINE__, 2.46, "2.5"},
      {__LINE__, 999.5, "1,000"},
      {__LINE__, 99.96, "100"},
      {__LINE__, 2.04, "2"},
      {__LINE__, -2.46, "-2.5"},
      {__LINE__, -1234.5, "-1,234"},
      {__LINE__, 0.04, "0"},
      {__LINE__, -0.04, "0"},
      {__LINE__, 1234567.8, "1,234,568"},
      {__LINE__, 12.25, "12.3"},
      {__LINE__, 100.5, "101"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(formatNumber(row.n), row.text);
  }
  // A missing score has its own text, so a real 0.0 still reads "0%". 72.5 rounds up to "73%".
  EXPECT_EQ(scoreText(std::nullopt), "No score yet");
  EXPECT_EQ(scoreText(72.5), "73%");
  EXPECT_EQ(scoreText(0.0), "0%");
}

// Only an exact 1 makes the unit singular, so 1.0000001 keeps "days". The unit is trimmed and
// keeps its case. "ies" becomes "y" in "Stories" but "ie" in "calories" and "movies". "es" is
// dropped after s, x or sh, but only "s" in "pages". Words ending in "ss", "us" or "is", and "ms"
// and "km", stay as they are. An empty unit leaves the bare number. Dollar units put "$" after the
// sign, as in "-$12.5".
TEST(ScoringWords, UnitsSingularAndMoney) {
  const struct {
    int line;
    double n;
    const char* unit;
    const char* amount;
  } rows[] = {
      {__LINE__, 1, "Stories", "1 Story"},
      {__LINE__, 1, "bus", "1 bus"},
      {__LINE__, 2, "days", "2 days"},
      {__LINE__, 1, "days", "1 day"},
      {__LINE__, 1, "calories", "1 calorie"},
      {__LINE__, 1, "movies", "1 movie"},
      {__LINE__, 1, "buses", "1 bus"},
      {__LINE__, 1, "Bonuses", "1 Bonus"},
      {__LINE__, 1, "boxes", "1 box"},
      {__LINE__, 1, "glasses", "1 glass"},
      {__LINE__, 1, "dishes", "1 dish"},
      {__LINE__, 1, "pages", "1 page"},
      {__LINE__, 1, "class", "1 class"},
      {__LINE__, 1, "status", "1 status"},
      {__LINE__, 1, "analysis", "1 analysis"},
      {__LINE__, 1, "hrs", "1 hr"},
      {__LINE__, 1, "ms", "1 ms"},
      {__LINE__, 1, "km", "1 km"},
      {__LINE__, 1, "  laps ", "1 lap"},
      {__LINE__, 1, "keys", "1 key"},
      {__LINE__, 1, "", "1"},
      {__LINE__, 1.0000001, "days", "1 days"},
      {__LINE__, -12.5, "USD", "-$12.5"},
      {__LINE__, 40, " Dollars ", "$40"},
      {__LINE__, 1, "$", "$1"},
      {__LINE__, 7000, "steps", "7,000 steps"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(formatAmount(row.n, row.unit), row.amount);
  }
  // Surrounding spaces and case are ignored, but the whole trimmed text must be a dollar word, so
  // "dollars saved" is not one.
  EXPECT_TRUE(isDollarUnit(" usd"));
  EXPECT_FALSE(isDollarUnit("dollars saved"));
}

// The singular is used only for 1, so 0 takes the plural. Without an explicit plural an "s" is
// added. The count gets thousands separators.
TEST(ScoringWords, CountedPhrases) {
  EXPECT_EQ(countWords(1, "point"), "1 point");
  EXPECT_EQ(countWords(1250, "point"), "1,250 points");
  EXPECT_EQ(countWords(0, "day"), "0 days");
  EXPECT_EQ(countWords(2, "entry", "entries"), "2 entries");
  EXPECT_EQ(countWords(1, "entry", "entries"), "1 entry");
}

TEST(ScoringWords, TargetsValuesAndThisWeek) {
  // Defaults give a weekly measure counted in days with no start value; the id "m" and goal "g1"
  // are fixed for every row.
  auto m = [](const char* kind, double target, const char* period = "week",
              std::optional<double> start = std::nullopt, const char* unit = "days") {
    return measure("m", kind, target, period, start, "g1", unit);
  };
  struct Row {
    int line;
    plan::Measure measure;
    std::optional<std::string> endDate;
    const char* words;
  };
  // With a target of 0, stayUnder reads "No ... at all" whatever its start, and an empty unit
  // reads "more". moveNumber reads "From start to target" only when a start is given, and "Reach"
  // otherwise. howItFeels maps 80 and 100 to labels. doneOrNot names the end date only when one is
  // passed.
  const Row targets[] = {
      {__LINE__, m("howOften", 4), {}, "4 days per week"},
      {__LINE__, m("howMuch", 7000, "day", {}, "steps"), {}, "7,000 steps per day"},
      {__LINE__, m("stayUnder", 2, "day", {}, "drinks"), {}, "No more than 2 drinks per day"},
      {__LINE__, m("stayUnder", 0, "week", 20, " cigarettes "), {}, "No cigarettes at all"},
      {__LINE__, m("stayUnder", 0, "week", {}, ""), {}, "No more at all"},
      {__LINE__, m("moveNumber", 40, "week", 15, "minutes"), {}, "From 15 to 40 minutes"},
      {__LINE__, m("moveNumber", 500, "week", 200, "dollars"), {}, "From $200 to $500"},
      {__LINE__, m("moveNumber", 180, "week", {}, "lbs"), {}, "Reach 180 lbs"},
      {__LINE__, m("howItFeels", 80), {}, "Good or better"},
      {__LINE__, m("howItFeels", 100), {}, "Great"},
      {__LINE__, m("doneOrNot", 1), {"2025-06-30"}, "Done by Jun 30"},
      {__LINE__, m("doneOrNot", 1), {}, "Done"},
  };
  for (const auto& row : targets) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(targetWords(row.measure, row.endDate), row.words);
  }

  struct ValueRow {
    int line;
    plan::Measure measure;
    std::optional<double> value;
    const char* words;
  };
  // The empty value reads differently per kind. A per-day howMuch value gets "a day", and a
  // howOften value of 1 takes the singular unit.
  const ValueRow values[] = {
      {__LINE__, m("doneOrNot", 1), 1.0, "Done"},
      {__LINE__, m("doneOrNot", 1), std::nullopt, "Not done yet"},
      {__LINE__, m("howOften", 4), std::nullopt, "No check-in yet"},
      {__LINE__, m("howItFeels", 80), 60.0, "Okay"},
      {__LINE__, m("moveNumber", 180, "day", 200, "lbs"), 190.0, "190 lbs"},
      {__LINE__, m("howMuch", 7000, "day", {}, "steps"), 7500.0, "7,500 steps a day"},
      {__LINE__, m("howOften", 4), 1.0, "1 day"},
  };
  for (const auto& row : values) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(valueWords(row.measure, row.value), row.words);
  }

  struct WeekRow {
    int line;
    plan::Measure measure;
    WeekResult result;
    const char* words;
  };
  // An empty result gives the "no check-in" wording for most kinds but "Not done yet" for
  // doneOrNot. Per-day howMuch and stayUnder measures read as averages, while a weekly stayUnder
  // reads "so far".
  const WeekRow weeks[] = {
      {__LINE__, m("howOften", 4), {3.0, 75.0}, "3 of 4 days this week"},
      {__LINE__, m("howMuch", 100, "week", {}, "dollars"), {40.0, 40.0}, "$40 of $100 this week"},
      {__LINE__,
       m("howMuch", 7000, "day", {}, "steps"),
       {6500.0, 90.0},
       "Averaging 6,500 steps a day this week (target 7,000)"},
      {__LINE__,
       m("stayUnder", 2, "day", {}, "drinks"),
       {1.0, 100.0},
       "Averaging 1 drink a day this week (limit 2)"},
      {__LINE__,
       m("stayUnder", 10, "week", {}, "drinks"),
       {4.0, 100.0},
       "4 drinks so far this week (limit 10)"},
      {__LINE__,
       m("moveNumber", 180, "day", 200, "lbs"),
       {190.0, 50.0},
       "Now at 190 lbs, heading for 180"},
      {__LINE__, m("howItFeels", 80), {80.0, 100.0}, "Good so far this week"},
      {__LINE__, m("howOften", 4), {}, "No check-in yet this week"},
      {__LINE__, m("doneOrNot", 1), {}, "Not done yet"},
      {__LINE__, m("doneOrNot", 1), {1.0, 100.0}, "Done"},
  };
  for (const auto& row : weeks) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(thisWeekWords(row.measure, row.result), row.words);
  }
}

TEST(ScoringWords, PaceAndDaysLeft) {
  // Builds a Pace from its three fields; firstWeek stays empty unless given.
  auto pace = [](const char* status, std::optional<int> days, std::optional<bool> first = {}) {
    Pace p;
    p.status = status;
    p.days = days;
    p.firstWeek = first;
    return p;
  };
  EXPECT_EQ(paceWords(pace("ahead", 10)), "10 days ahead of pace");
  EXPECT_EQ(paceWords(pace("ahead", std::nullopt)), "Ahead of pace");
  EXPECT_EQ(paceWords(pace("behind", 1)), "1 day behind pace");
  EXPECT_EQ(paceWords(pace("behind", std::nullopt)), "Behind pace");
  EXPECT_EQ(paceWords(pace("onPace", 0)), "On pace");
  EXPECT_EQ(paceWords(pace("done", 0)), "Done");
  // With status "none", only a true firstWeek changes the words from "No check-in yet".
  EXPECT_EQ(paceWords(pace("none", std::nullopt, true)), "First week under way");
  EXPECT_EQ(paceWords(pace("none", std::nullopt)), "No check-in yet");
  // Goals may run ten years, so day counts reach the thousands and keep their comma.
  EXPECT_EQ(paceWords(pace("behind", 1000)), "1,000 days behind pace");
  EXPECT_EQ(paceWords(pace("ahead", 3640)), "3,640 days ahead of pace");
  // The second argument separates a goal that has ended from one whose last day is today when zero
  // days are left.
  EXPECT_EQ(daysLeftWords(0, true), "Ended");
  EXPECT_EQ(daysLeftWords(0, false), "Ends today");
  EXPECT_EQ(daysLeftWords(1, false), "1 day left");
  EXPECT_EQ(daysLeftWords(12, false), "12 days left");
  EXPECT_EQ(daysLeftWords(1058, false), "1,058 days left");
}

}  // namespace
}  // namespace tovrika::scoring
