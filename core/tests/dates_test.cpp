/*
 * Tests the day-string helpers of plan/dates and their door methods. Most tests run under
 * InNewYork, which sets the process time zone so that days of 23 and 25 hours fall inside the
 * tested ranges. Its TearDown clears the today override so that a fixed day cannot reach the next
 * test. The cases cover day arithmetic, far-off years, Monday-to-Sunday weeks, inclusive ranges,
 * English wordings, short inputs, the override, millisecond moments and the date-string shape
 * check.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>

#include "api/door.h"
#include "plan/dates.h"

namespace tovrika::dates {
namespace {

// Clocks in New York go forward on 2025-03-09 and back on 2025-11-02, so a day there is
// sometimes 23 or 25 hours long. The WebAssembly run sets the zone from outside.
class InNewYork : public ::testing::Test {
 protected:
  // tzset re-reads TZ, so the local-time functions use the new zone from here on. TearDown does
  // not restore TZ, so later tests in the same process keep New York time.
  void SetUp() override {
    setenv("TZ", "America/New_York", 1);
    tzset();
  }
  // TearDown also runs after a failed assertion, so an override set by a test is always cleared.
  void TearDown() override { setTodayOverride(std::nullopt); }
};

TEST_F(InNewYork, DayArithmeticIgnoresShortAndLongDays) {
  struct Row {
    const char* from;
    long long n;
    const char* to;
  };
  // The rows cross both New York clock changes, a leap day, a year end, negative steps and zero.
  // Each row is also checked backwards through daysBetween, so the two functions must agree.
  // Example: 2025-01-31 plus 28 days is 2025-02-28, and two more days give 2025-03-02.
  const Row rows[] = {
      {"2025-03-08", 1, "2025-03-09"},  {"2025-03-09", 1, "2025-03-10"},
      {"2025-11-01", 1, "2025-11-02"},  {"2025-11-02", 1, "2025-11-03"},
      {"2024-02-28", 1, "2024-02-29"},  {"2025-12-31", 1, "2026-01-01"},
      {"2025-03-01", -1, "2025-02-28"}, {"2025-03-10", -2, "2025-03-08"},
      {"2025-01-31", 30, "2025-03-02"}, {"2025-03-04", 0, "2025-03-04"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.from) + " + " + std::to_string(row.n));
    EXPECT_EQ(addDays(row.from, row.n), row.to);
    EXPECT_EQ(daysBetween(row.from, row.to), row.n);
  }
  // daysBetween is signed: from an earlier day to a later one is positive, and the reverse gives
  // the negative count, here across the November change.
  EXPECT_EQ(daysBetween("2025-03-08", "2025-03-10"), 2);
  EXPECT_EQ(daysBetween("2025-11-03", "2025-11-01"), -2);
}

TEST_F(InNewYork, DaysFarFromTodayStayExact) {
  // Past January 2038 a 32-bit time no longer holds the day; far years must still work.
  EXPECT_EQ(addDays("2039-06-01", 1), "2039-06-02");
  EXPECT_EQ(daysBetween("2038-01-18", "2038-01-20"), 2);
  EXPECT_EQ(weekStart("2040-02-29"), "2040-02-27");
  EXPECT_EQ(weekdayName("2100-03-01"), "Monday");
  EXPECT_EQ(addDays("1969-12-31", 1), "1970-01-01");
  EXPECT_EQ(addDays("2025-02-30", 0), "2025-03-02");  // an overflowing day carries over
  // A month of 13 carries into January of the next year, the same carry the day gets.
  EXPECT_EQ(addDays("2025-13-01", 0), "2026-01-01");
  // The walk ends where the dates leave four-digit years instead of running on.
  EXPECT_EQ(datesFrom("9999-12-30", "9999-12-31"),
            (std::vector<DateString>{"9999-12-30", "9999-12-31"}));
  // As text, "99999" sorts after "9999-12-31", so only the stop at the year limit keeps this to
  // the one start day.
  EXPECT_EQ(datesFrom("9999-12-31", "99999").size(), 1u);
}

TEST_F(InNewYork, WeeksRunMondayToSunday) {
  // A Sunday goes back six days to its Monday, not forward to the next one.
  EXPECT_EQ(weekStart("2025-03-09"), "2025-03-03");  // Sunday
  EXPECT_EQ(weekStart("2025-03-03"), "2025-03-03");  // Monday
  EXPECT_EQ(weekStart("2025-03-05"), "2025-03-03");
  EXPECT_EQ(weekStart("2025-01-01"), "2024-12-30");  // across the year
  EXPECT_EQ(weekEnd("2025-03-03"), "2025-03-09");
  // Gives the two Mondays before this week's Monday, 2025-03-03, oldest first: it minus 14 days
  // and minus 7 days. The current week is left out.
  EXPECT_EQ(pastWeekStarts(2, "2025-03-05"), (std::vector<DateString>{"2025-02-17", "2025-02-24"}));
  EXPECT_TRUE(pastWeekStarts(0, "2025-03-05").empty());
}

TEST_F(InNewYork, DatesFromIncludesBothEnds) {
  // The range is empty when the start comes after the end.
  EXPECT_TRUE(datesFrom("2025-03-05", "2025-03-04").empty());
  EXPECT_EQ(datesFrom("2025-03-05", "2025-03-05"), (std::vector<DateString>{"2025-03-05"}));
  EXPECT_EQ(datesFrom("2025-02-27", "2025-03-01"),
            (std::vector<DateString>{"2025-02-27", "2025-02-28", "2025-03-01"}));
}

// relativeDay uses words only for the reference day and its two neighbours; any other day gets the
// short date. weekdayName gives empty text for a non-date and does not fail.
TEST_F(InNewYork, Wordings) {
  EXPECT_EQ(shortDate("2025-03-04"), "Mar 4");
  EXPECT_EQ(longDate("2025-03-04"), "March 4, 2025");
  EXPECT_EQ(longDate("2026-01-05"), "January 5, 2026");
  EXPECT_EQ(weekOfLabel("2025-03-03"), "Week of Mar 3");
  EXPECT_EQ(weekdayName("2025-03-09"), "Sunday");
  EXPECT_EQ(weekdayName("not a day"), "");
  EXPECT_EQ(relativeDay("2025-03-05", "2025-03-05"), "Today");
  EXPECT_EQ(relativeDay("2025-03-06", "2025-03-05"), "Tomorrow");
  EXPECT_EQ(relativeDay("2025-03-04", "2025-03-05"), "Yesterday");
  EXPECT_EQ(relativeDay("2025-03-10", "2025-03-05"), "Mar 10");
}

TEST_F(InNewYork, MissingMonthAndDayCountAsOne) {
  EXPECT_EQ(addDays("2025", 0), "2025-01-01");
  EXPECT_EQ(addDays("2025-02", 0), "2025-02-01");
}

// Once the override is cleared, todayDate follows the real clock, so only its shape and that it
// differs from the fixed day can be checked.
TEST_F(InNewYork, OverrideDecidesTodayWhateverTheClockSays) {
  setTodayOverride("2025-01-01");
  EXPECT_EQ(todayDate(), "2025-01-01");
  EXPECT_EQ(relativeDay("2024-12-31", todayDate()), "Yesterday");
  setTodayOverride(std::nullopt);
  EXPECT_TRUE(isDateString(todayDate()));
  EXPECT_NE(todayDate(), "2025-01-01");
}

TEST_F(InNewYork, MomentsFallOnTheirLocalDay) {
  // 2025-03-09T04:30Z is still the evening of March 8 in New York.
  EXPECT_EQ(dateOfMillis(1741494600000), "2025-03-08");
  EXPECT_EQ(dateOfMillis(1741545000000), "2025-03-09");
  // A moment before the 1970 epoch must also fall on a local day.
  EXPECT_EQ(dateOfMillis(-1), "1969-12-31");
}

// A plain test: only the four-two-two digit shape with hyphens is checked, so month 13 passes
// while a one-digit month, slashes, empty text or a trailing T fail.
TEST(DateString, ShapeIsCheckedNotTheCalendar) {
  const std::pair<const char*, bool> rows[] = {
      {"2025-03-04", true}, {"2025-13-45", true}, {"2025-3-04", false},
      {"2025/03/04", false}, {"", false},         {"2025-03-04T", false},
  };
  for (const auto& [text, valid] : rows) {
    SCOPED_TRACE(text);
    EXPECT_EQ(isDateString(text), valid);
  }
}

// The door methods fall back to the overridden today when no date is given. Here pastWeekStarts
// with only n gives the same Mondays as the direct call above. Passing null through the door
// clears the override; that path is tested here even though TearDown clears it too.
TEST_F(InNewYork, DoorFixesTodayAndUsesItAsTheReference) {
  using Json = nlohmann::json;
  auto ask = [](const char* method, const char* args) {
    return Json::parse(api::call(method, args));
  };
  EXPECT_EQ(ask("dates.setTodayOverride", R"({"date":"2025-03-05"})")["ok"], true);
  EXPECT_EQ(ask("dates.today", "{}")["value"], "2025-03-05");
  EXPECT_EQ(ask("dates.pastWeekStarts", R"({"n":2})")["value"],
            (Json{"2025-02-17", "2025-02-24"}));
  EXPECT_EQ(ask("dates.relativeDay", R"({"date":"2025-03-04"})")["value"], "Yesterday");
  EXPECT_EQ(ask("dates.setTodayOverride", R"({"date":null})")["ok"], true);
  EXPECT_NE(ask("dates.today", "{}")["value"], "2025-03-05");
}

}  // namespace
}  // namespace tovrika::dates
