/*
 * Checks the goal page's view builders at two depths. Pure helpers such as niceSteps, countsAxis,
 * movingAxis and calendarDayFill are fed table rows directly. The calendar, progress and ways
 * sections are built from a plan that the ActionsTest fixture changes through act calls.
 * GoalSections keeps one scoring cache and re-syncs it to the plan at kToday before every section
 * it builds, so each assertion sees the check-ins added just before it. MeasureDialog goes through
 * api::call with JSON text, first storing the fixture's plan as the session plan, then unwrapping
 * the ok/value envelope of each answer.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "actions_fixture.h"
#include "api/door.h"
#include "goals/builder/builder_json.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "views/goal/axes.h"
#include "views/goal/calendar.h"
#include "views/goal/measure_dialog.h"
#include "views/goal/progress.h"
#include "views/goal/ways.h"

// The goal page's progress charts, check-in calendar, ways to know and measure dialog, on
// small plans made by the actions themselves. Today is Wednesday 2025-03-05; last week ran
// from Monday 2025-02-24 to Sunday 2025-03-02.
namespace tovrika::views::goal {

void PrintTo(const Axis& axis, std::ostream* os) {
  *os << axis.min << ".." << axis.max;
}
// Prints the day's text in quotes, then its value, or the word none when the optional value is
// empty.
void PrintTo(const CalendarDayFill& fill, std::ostream* os) {
  *os << '"' << fill.text << "\" ";
  if (fill.value)
    *os << *fill.value;
  else
    *os << "none";
}

namespace {

using namespace plan::actions_fixture;

// The two lists are taken by const reference. The general list holds 99 steps from 0.01 to 8e8.
// The whole-number list starts at 1 and skips 7 and 9.
TEST(GoalAxes, NiceStepsRunFromAHundredthToEightHundredMillion) {
  const auto& all = niceSteps(false);
  // ASSERT rather than EXPECT, because the indexing below would run past a shorter list.
  ASSERT_EQ(all.size(), 99u);
  EXPECT_EQ(all.front(), 0.01);
  EXPECT_EQ(all[1], 0.015);
  EXPECT_EQ(all[7], 0.06);
  EXPECT_EQ(all.back(), 8e8);
  const auto& whole = niceSteps(true);
  EXPECT_EQ(std::vector<double>(whole.begin(), whole.begin() + 10),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 8, 10, 15, 20}));
}

// Each expected axis is zero to four times a nice step that covers 1.1 times the largest value.
// For example, 4,2,3,5 gives 1.1 × 5 = 5.5, which needs a whole step of 2, so the top is 8. An
// all-zero input still gets a top of 1, or 4 with whole steps. A value past the last step, 8e8,
// gets 1.1 times itself.
TEST(GoalAxes, CountsAxisStartsAtZeroWithFourEqualSteps) {
  struct Row {
    int line;
    const char* what;
    std::vector<double> values;  // the target first, then the weekly actuals
    // True when the axis may only use whole-number steps, as for counts of days.
    bool whole;
    // Expected top of the axis; the bottom is always 0 in these rows.
    double max;
  };
  const Row rows[] = {
      {__LINE__, "4 days a week with 2, 3 and 5", {4, 2, 3, 5}, true, 8},
      {__LINE__, "7,000 steps a day, up to 9,000", {7000, 6500, 9000}, false, 10000},
      {__LINE__, "no drinks at all, per day, none yet", {0}, false, 1},
      {__LINE__, "no drinks at all, per week, none yet", {0}, true, 4},
      {__LINE__, "a small amount", {0.3, 0.2}, false, 0.4},
      {__LINE__, "beyond every step", {1e10}, false, 1.1e10},
  };
  for (const auto& row : rows) {
    // Uses __LINE__ from the row, so a failure names the table line that broke.
    SCOPED_TRACE(std::to_string(row.line) + " " + row.what);
    EXPECT_EQ(countsAxis(row.values, row.whole), (Axis{0, row.max}));
  }
}

// Every expected axis spans four equal steps with both ends on multiples of the step, and leaves
// room beyond the numbers. For example, 170..180 becomes 168..184 in steps of 4. Values starting
// at zero keep 0 as the floor. Negative money runs -600..200 in steps of 200.
TEST(GoalAxes, MovingAxisLeavesRoomAroundTheNumbers) {
  struct Row {
    int line;
    const char* what;
    std::vector<double> values;  // start, target, then the readings
    // Expected bounds, compared through Axis equality and printed by the PrintTo above.
    Axis axis;
  };
  const Row rows[] = {
      {__LINE__, "180 to 170 pounds with 178 and 176", {180, 170, 178, 176}, {168, 184}},
      {__LINE__, "resting heart rate 72 to 64, no reading", {72, 64}, {63, 75}},
      {__LINE__, "decimals take decimal steps", {2.5, 3.1}, {2.4, 3.2}},
      {__LINE__, "from zero the axis never goes below it", {0, 10, 3}, {0, 12}},
      {__LINE__, "all at zero", {0, 0}, {0, 4}},
      {__LINE__, "money below zero", {-500, 0, -320.5}, {-600, 200}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.line) + " " + row.what);
    EXPECT_EQ(movingAxis(row.values), row.axis);
  }
}

TEST(GoalCalendar, ADayFillsItsSquareByKind) {
  // Builds a draft with role and label fixed, so only kind, target, period and unit vary from row
  // to row.
  auto measure = [](const char* kind, double target, const char* period, const char* unit) {
    plan::DraftMeasure m;
    m.kind = kind;
    m.role = "do";
    m.label = "L";
    m.unit = unit;
    m.period = period;
    m.target = target;
    return m;
  };
  struct Row {
    int line;
    plan::DraftMeasure measure;
    std::vector<double> values;
    // Expected text and fill value; an empty value means the square has nothing to show.
    CalendarDayFill fill;
  };
  // Shared by the first three rows, which differ only in the day's check-ins.
  const auto drinks = measure("stayUnder", 10, "week", "drinks");
  // Several check-ins on a day add up for counted kinds: 1+1 reads "2 drinks" and 3000+500 reads
  // "3,500 steps". Weekly targets fill against half their amount, so 25 of $100 gives 0.5 and 2 of
  // 10 drinks gives 0.4. Daily targets fill against the whole amount, so 3 of 2 drinks gives 1.5,
  // uncapped. A limit of zero fills fully on any drink. Feelings 60 and 100 read as 80, "Good".
  const Row rows[] = {
      {__LINE__, drinks, {5}, {"5 drinks", 1.0}},
      {__LINE__, drinks, {1, 1}, {"2 drinks", 0.4}},
      {__LINE__, drinks, {}, {"no check-in", std::nullopt}},
      {__LINE__, measure("stayUnder", 2, "day", "drinks"), {3}, {"3 drinks", 1.5}},
      {__LINE__, measure("stayUnder", 0, "week", "drinks"), {0}, {"0 drinks", 0.0}},
      {__LINE__, measure("stayUnder", 0, "week", "drinks"), {2}, {"2 drinks", 1.0}},
      {__LINE__, measure("howMuch", 7000, "day", "steps"), {3000, 500}, {"3,500 steps", 0.5}},
      {__LINE__, measure("howMuch", 100, "week", "dollars"), {25}, {"$25", 0.5}},
      {__LINE__, measure("howOften", 4, "week", "days"), {1}, {"1 day", 1.0}},
      {__LINE__, measure("howOften", 4, "week", "days"), {0}, {"0 days", 0.0}},
      {__LINE__, measure("doneOrNot", 1, "week", "done"), {1}, {"done", 1.0}},
      {__LINE__, measure("doneOrNot", 1, "week", "done"), {0}, {"not done yet", 0.0}},
      {__LINE__, measure("howItFeels", 80, "week", "rating"), {60, 100}, {"Good", 0.8}},
      {__LINE__, measure("moveNumber", 170, "week", "pounds"), {178, 177.5}, {"178 pounds", 1.0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(calendarDayFill(row.measure, row.values), row.fill);
  }
}

// A session of its own: the plan made by the actions, and a scoring cache synced to it.
class GoalSections : public ActionsTest {
 protected:
  // Re-syncs on every call rather than once in setup, because tests check in between views. A
  // cache synced earlier would miss those check-ins.
  scoring::ScoringCache& synced() {
    cache.sync(plan, kToday);
    return cache;
  }
  // Linear search over the plan. It throws instead of returning a reference to nothing, so a wrong
  // id fails the test with its name.
  const plan::Goal& goalNamed(const std::string& id) const {
    for (const auto& g : plan.goals) {
      if (g.id == id) return g;
    }
    throw std::runtime_error("no goal " + id);
  }
  const plan::Measure& measureNamed(const std::string& id) const {
    for (const auto& m : plan.measures) {
      if (m.id == id) return m;
    }
    throw std::runtime_error("no measure " + id);
  }
  // Fills in role "do" only when the caller gave none, so "get" measures must say so. It returns
  // the new id taken from the action's answer.
  std::string addMeasureTo(const std::string& goal, Json fields) {
    if (!fields.contains("role")) fields["role"] = "do";
    return act("addMeasure", {{"goalId", goal}, {"fields", fields}})["id"];
  }
  // Dates are plain YYYY-MM-DD strings, passed through to the checkIn action unchanged.
  void checkIn(const std::string& measure, double value, const char* date) {
    act("checkIn", {{"measureId", measure}, {"value", value}, {"date", date}});
  }
  // Each view helper syncs the cache first, then looks the goal up by id in the current plan.
  Json calendar(const std::string& goal, const std::string& measure) {
    return calendarJson(synced(), plan, goalNamed(goal), measureNamed(measure));
  }
  Json progress(const std::string& goal) { return progressJson(synced(), plan, goalNamed(goal)); }
  Json ways(const std::string& goal) { return waysJson(synced(), plan, goalNamed(goal)); }

  // Collects each day's title from one week, so a whole week can be compared in a single
  // assertion.
  static Json titles(const Json& week) {
    Json out = Json::array();
    for (const auto& day : week["days"]) out.push_back(day["title"]);
    return out;
  }

  // Lives as long as the test, so later syncs update the same cache.
  scoring::ScoringCache cache;
};

// The goal started Wednesday Feb 12, less than four weeks ago. The eight weeks therefore start at
// its start week, Feb 10, and run forward through the week of Mar 31, well past today.
TEST_F(GoalSections, ACalendarOfAGoalStartedThreeWeeksAgoBeginsAtItsStartWeek) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-02-12"}});
  std::string walks = measureOf(goal);
  checkIn(walks, 1, "2025-02-12");
  checkIn(walks, 1, "2025-03-04");
  checkIn(walks, 1, "2025-03-04");
  Json answer = calendar(goal, walks);

  // Asserted first, because the checks below index up to week 7.
  ASSERT_EQ(answer["weeks"].size(), 8u);
  EXPECT_EQ(answer["weeks"][0]["label"], "Week of Feb 10");
  EXPECT_EQ(answer["weeks"][7]["label"], "Week of Mar 31");
  EXPECT_EQ(titles(answer["weeks"][0]),
            Json({"Feb 10: before this goal started", "Feb 11: before this goal started",
                  "Feb 12: 1 day", "Feb 13: no check-in", "Feb 14: no check-in",
                  "Feb 15: no check-in", "Feb 16: no check-in"}));
  // A day before the start is marked future, like a day still to come. That is why the key's third
  // entry names both.
  EXPECT_EQ(answer["weeks"][0]["days"][0]["future"], true);
  EXPECT_EQ(
      answer["weeks"][0]["days"][2],
      (Json{
          {"date", "2025-02-12"}, {"value", 1.0}, {"future", false}, {"title", "Feb 12: 1 day"}}));
  // A past day without a check-in carries a null value, unlike a future day.
  EXPECT_EQ(answer["weeks"][0]["days"][3]["value"], nullptr);
  // This week: two check-ins on Tuesday, Thursday onwards still to come.
  EXPECT_EQ(titles(answer["weeks"][3]),
            Json({"Mar 3: no check-in", "Mar 4: 2 days", "Mar 5: no check-in", "Mar 6", "Mar 7",
                  "Mar 8", "Mar 9"}));
  // Index 3 of this week is Thursday Mar 6, the day after today.
  EXPECT_EQ(answer["weeks"][3]["days"][3]["future"], true);
  for (int w = 4; w < 8; ++w) {
    for (const auto& day : answer["weeks"][w]["days"]) EXPECT_EQ(day["future"], true);
  }
  // Counts days, not check-ins: three check-ins fall on Feb 12 and Mar 4, so 2.
  EXPECT_EQ(answer["name"],
            "Check-ins for Days I walked over the last 8 weeks: 2 days with a check-in.");
  EXPECT_EQ(answer["firstDate"], "Feb 10");
  EXPECT_EQ(answer["lastDate"], "Apr 6");
  EXPECT_EQ(answer["key"], Json({"Checked in", "No check-in", "Not started or still to come"}));
  // Only three facts appear here. The streak fact shows up in the longer goal below, which has
  // good weeks behind it.
  EXPECT_EQ(answer["facts"],
            Json({{{"label", "Shown"}, {"term", nullptr}, {"text", "Days I walked"}},
                  {{"label", "This week"}, {"term", nullptr}, {"text", "2 of 5 days this week"}},
                  {{"label", nullptr},
                   {"term", "checkin"},
                   {"text", "Once a week. 2 days with a check-in in 8 weeks."}}}));
}

// Started in December, so the window instead ends with this week: the week of Jan 13 through the
// week of Mar 3, eight in all.
TEST_F(GoalSections, ACalendarOfALongerGoalShowsTheLastEightWeeksUpToToday) {
  std::string goal = addGoal("healthy", {{"startDate", "2024-12-02"}});
  std::string walks = measureOf(goal);
  // Daily rhythm changes the check-in fact's wording to "Every day."
  act("updateGoal", {{"id", goal}, {"fields", {{"rhythm", "daily"}}}});
  // Three good weeks in a row, then this week; one check-in before the weeks shown.
  for (const char* date : {"2025-01-06", "2025-02-10", "2025-02-11", "2025-02-12", "2025-02-13",
                           "2025-02-17", "2025-02-18", "2025-02-19", "2025-02-20", "2025-02-24",
                           "2025-02-25", "2025-02-26", "2025-02-27", "2025-03-05"}) {
    checkIn(walks, 1, date);
  }
  Json answer = calendar(goal, walks);
  EXPECT_EQ(answer["weeks"][0]["label"], "Week of Jan 13");
  EXPECT_EQ(answer["weeks"][7]["label"], "Week of Mar 3");
  EXPECT_EQ(answer["firstDate"], "Jan 13");
  // With the window ending this week the last date reads "Today", and no day precedes the start,
  // so the key drops "Not started".
  EXPECT_EQ(answer["lastDate"], "Today");
  EXPECT_EQ(answer["key"], Json({"Checked in", "No check-in", "Still to come"}));
  EXPECT_EQ(answer["name"],
            "Check-ins for Days I walked over the last 8 weeks: 13 days with a check-in.");
  // Four facts here; the streak is the fourth.
  ASSERT_EQ(answer["facts"].size(), 4u);
  EXPECT_EQ(answer["facts"][1]["text"], "1 of 5 days this week");
  EXPECT_EQ(answer["facts"][2]["text"], "Every day. 13 days with a check-in in 8 weeks.");
  EXPECT_EQ(answer["facts"][3], (Json{{"label", "Streak"},
                                      {"term", nullptr},
                                      {"text", "Good or better for 3 weeks in a row"}}));
}

// A start next Wednesday, Mar 12, puts this week first. Today Mar 5 reads as before the start, and
// Mar 6 gets a bare title because it is to come.
TEST_F(GoalSections, ACalendarOfAGoalStartingNextWeekShowsThisWeekFirst) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-03-12"}});
  Json answer = calendar(goal, measureOf(goal));
  EXPECT_EQ(answer["weeks"][0]["label"], "Week of Mar 3");
  EXPECT_EQ(answer["weeks"][0]["days"][2]["title"], "Mar 5: before this goal started");
  EXPECT_EQ(answer["weeks"][0]["days"][3]["title"], "Mar 6");
  EXPECT_EQ(answer["name"],
            "Check-ins for Days I walked over the last 8 weeks: 0 days with a check-in.");
  EXPECT_EQ(answer["key"][2], "Not started or still to come");
}

// Jan 6 to Apr 14 is 98 days. The chart covers the last 12 full weeks by their Mondays, Dec 9 to
// Feb 24, so this week is left out. Index 4 is the week of Jan 6.
TEST_F(GoalSections, ProgressDrawsANumberThatMovesAgainstItsPaceLine) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-01-06"}});
  act("updateGoal", {{"id", goal}, {"fields", {{"endDate", "2025-04-14"}}}});  // 98 days
  std::string weight = addMeasureTo(goal, {{"kind", "moveNumber"},
                                           {"role", "get"},
                                           {"label", "Weight"},
                                           {"unit", "pounds"},
                                           {"period", "week"},
                                           {"target", 170},
                                           {"start", 180}});
  checkIn(weight, 178, "2025-02-04");
  checkIn(weight, 176, "2025-02-26");
  Json answer = progress(goal);
  EXPECT_EQ(answer["side"], "The last 12 weeks, by the day each week starts");
  // The goal's default "do" measure comes first, then the weight added as "get".
  ASSERT_EQ(answer["measures"].size(), 2u);
  EXPECT_EQ(answer["measures"][0]["role"], "do");
  Json block = answer["measures"][1];
  EXPECT_EQ(block["targetWords"], "From 180 to 170 pounds");
  Json chart = block["chart"];
  EXPECT_EQ(chart["labels"][0], "Dec 9");
  EXPECT_EQ(chart["labels"][11], "Feb 24");
  // Same bounds as the movingAxis row for 180 to 170 with 178 and 176.
  EXPECT_EQ(chart["min"], 168);
  EXPECT_EQ(chart["max"], 184);
  EXPECT_EQ(chart["height"], 190);
  EXPECT_EQ(chart["target"], 170);
  EXPECT_EQ(chart["unit"], " pounds");
  EXPECT_EQ(chart["empty"], nullptr);
  EXPECT_EQ(chart["name"],
            "Weight over the last 12 weeks, with my target and the pace line. From 180 to 170 "
            "pounds.");
  ASSERT_EQ(chart["series"].size(), 2u);
  Json pace = chart["series"][0];
  EXPECT_EQ(pace["name"], "Pace to my target");
  EXPECT_EQ(pace["tone"], "muted");
  EXPECT_EQ(pace["dashed"], true);
  // None before the goal's first week; then 6, 13, ... of 98 days gone by each Sunday.
  EXPECT_EQ(pace["values"][3], nullptr);
  // Jan 6 to Sunday Jan 12 is 6 days, so 180 − 10 × 6/98 ≈ 179.39.
  EXPECT_DOUBLE_EQ(pace["values"][4].get<double>(), 180 - 10.0 * 6 / 98);
  // Jan 6 to Sunday Mar 2 is 25 + 28 + 2 = 55 days, giving about 174.39.
  EXPECT_DOUBLE_EQ(pace["values"][11].get<double>(), 180 - 10.0 * 55 / 98);
  Json actual = chart["series"][1];
  EXPECT_EQ(actual["name"], "Weight");
  EXPECT_EQ(actual["tone"], "ink");
  // The week of Jan 27 has no reading and nothing earlier to carry forward.
  EXPECT_EQ(actual["values"][7], nullptr);
  // The Feb 4 reading lands in the week of Feb 3, index 8.
  EXPECT_EQ(actual["values"][8], 178);
  EXPECT_EQ(actual["values"][10], 178);  // carried forward into later weeks
  EXPECT_EQ(actual["values"][11], 176);
  // Every number the chart prints has its words: the grid, then each value once.
  std::vector<std::string> texts;
  // The first five texts are the grid lines from 168 to 184 in steps of 4; value texts follow
  // them.
  for (const auto& t : chart["texts"]) texts.push_back(t["text"]);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
            (std::vector<std::string>{"168", "172", "176", "180", "184"}));
  // Every non-null point in both series, pace included, must have a matching text value.
  for (const auto& series : chart["series"]) {
    for (const auto& v : series["values"]) {
      if (v.is_null()) continue;
      bool found = false;
      for (const auto& t : chart["texts"]) found = found || t["value"] == v;
      EXPECT_TRUE(found) << v;
    }
  }
}

// Ordering puts the default walks first. Spend follows as a "do" because addMeasureTo defaults its
// role, then feel and trip come as "get".
TEST_F(GoalSections, ProgressChartsOfEachKindAndTheDoneBox) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-01-06"}});
  std::string walks = measureOf(goal);
  std::string feel = addMeasureTo(goal, {{"kind", "howItFeels"},
                                         {"role", "get"},
                                         {"label", "Rested"},
                                         {"unit", "rating"},
                                         {"period", "week"},
                                         {"target", 80}});
  std::string trip = addMeasureTo(goal, {{"kind", "doneOrNot"},
                                         {"role", "get"},
                                         {"label", "Trip booked"},
                                         {"unit", "done"},
                                         {"period", "week"},
                                         {"target", 1}});
  std::string spend = addMeasureTo(goal, {{"kind", "stayUnder"},
                                          {"label", "Takeaway"},
                                          {"unit", "dollars"},
                                          {"period", "week"},
                                          {"target", 40}});
  checkIn(feel, 60, "2025-02-25");
  checkIn(feel, 100, "2025-02-26");
  checkIn(spend, 12.5, "2025-02-25");
  Json answer = progress(goal);
  ASSERT_EQ(answer["measures"].size(), 4u);
  // "do" first, then "get", each in plan order.
  std::vector<std::string> order;
  for (const auto& m : answer["measures"]) order.push_back(m["id"]);
  EXPECT_EQ(order, (std::vector<std::string>{walks, spend, feel, trip}));

  Json walked = answer["measures"][0]["chart"];
  EXPECT_EQ(walked["series"][0]["tone"], "brand");
  EXPECT_EQ(walked["series"][0]["filled"], true);
  EXPECT_EQ(walked["min"], 0);
  EXPECT_EQ(walked["max"], 8);  // whole steps: 1.1 × 5 = 5.5 fits 4 × 2
  EXPECT_EQ(walked["unit"], " days");
  EXPECT_EQ(walked["empty"],
            "No check-in yet in these weeks. The line starts with your first full week.");
  EXPECT_EQ(walked["name"],
            "Days I walked for each of the last 12 weeks, with my target. 5 days per week.");

  // Takeaway's limit of 40 gives 1.1 × 40 = 44. That needs a step of 15, so the top is 60. The
  // unit is empty because dollars print with their sign, as in "$15".
  Json spent = answer["measures"][1]["chart"];
  EXPECT_EQ(spent["series"][0]["filled"], false);
  EXPECT_EQ(spent["unit"], "");
  EXPECT_EQ(spent["max"], 60);
  EXPECT_EQ(spent["texts"][1], (Json{{"value", 15.0}, {"text", "$15"}}));
  // Index 5 is the first text after the five grid lines: the 12.5 checked in on Feb 25.
  EXPECT_EQ(spent["texts"][5], (Json{{"value", 12.5}, {"text", "$12.5"}}));

  // A feeling keeps a word scale from 20 to 100, with 20 for Rough. The Feb 25–26 check-ins of 60
  // and 100 read 80 for the week of Feb 24.
  Json felt = answer["measures"][2]["chart"];
  EXPECT_EQ(felt["series"][0]["tone"], "ink");
  EXPECT_EQ(felt["min"], 20);
  EXPECT_EQ(felt["max"], 100);
  EXPECT_EQ(felt["height"], 170);
  EXPECT_EQ(felt["unit"], "");
  EXPECT_EQ(felt["series"][0]["values"][11], 80);
  EXPECT_EQ(felt["texts"],
            Json::parse(R"([{"value":20.0,"text":"Rough"},{"value":40.0,"text":"Low"},
      {"value":60.0,"text":"Okay"},{"value":80.0,"text":"Good"},{"value":100.0,"text":"Great"}])"));

  // A done-or-not measure has no chart, only the done box. Mar 5 to Mar 31 leaves 26 days.
  Json open = answer["measures"][3];
  EXPECT_EQ(open["chart"], nullptr);
  EXPECT_EQ(open["targetWords"], "Done by Mar 31");
  EXPECT_EQ(open["done"], (Json{{"done", false}, {"text", "Not done yet, 26 days left"}}));
  // Two check-ins after the first look; the box reports the earlier one, Mar 4.
  checkIn(trip, 1, "2025-03-04");
  checkIn(trip, 1, "2025-03-05");
  EXPECT_EQ(progress(goal)["measures"][3]["done"],
            (Json{{"done", true}, {"text", "Done on Mar 4"}}));
}

// Index 1 is the trip, after the default measure. An end date before today reads "ended", and an
// end of today reads "ends today".
TEST_F(GoalSections, TheDoneBoxOfAnEndedGoalSaysSo) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-01-06"}});
  act("updateGoal", {{"id", goal}, {"fields", {{"endDate", "2025-03-04"}}}});
  addMeasureTo(goal, {{"kind", "doneOrNot"},
                      {"label", "Trip booked"},
                      {"unit", "done"},
                      {"period", "week"},
                      {"target", 1}});
  EXPECT_EQ(progress(goal)["measures"][1]["done"]["text"], "Not done yet, ended");
  act("updateGoal", {{"id", goal}, {"fields", {{"endDate", kToday}}}});
  EXPECT_EQ(progress(goal)["measures"][1]["done"]["text"], "Not done yet, ends today");
}

// Weeks here run Monday to Sunday. Walks logged 3 days the week of Feb 17 and 1 day the week of
// Feb 24, hence a trend of down and not good. Steps have only a check-in this week, so last week's
// trend has nulls.
TEST_F(GoalSections, WaysToKnowWordLastWeekThisWeekAndTheirTrends) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-01-06"}});
  std::string walks = measureOf(goal);
  std::string weight = addMeasureTo(goal, {{"kind", "moveNumber"},
                                           {"role", "get"},
                                           {"label", "Weight"},
                                           {"unit", "pounds"},
                                           {"period", "week"},
                                           {"target", 170},
                                           {"start", 180}});
  std::string trip = addMeasureTo(goal, {{"kind", "doneOrNot"},
                                         {"label", "Trip booked"},
                                         {"unit", "done"},
                                         {"period", "week"},
                                         {"target", 1}});
  std::string steps = addMeasureTo(goal, {{"kind", "howMuch"},
                                          {"role", "get"},
                                          {"label", "Steps"},
                                          {"unit", "steps"},
                                          {"period", "day"},
                                          {"target", 7000}});
  checkIn(walks, 1, "2025-02-18");
  checkIn(walks, 1, "2025-02-19");
  checkIn(walks, 1, "2025-02-20");
  checkIn(walks, 1, "2025-02-25");
  checkIn(walks, 1, "2025-03-04");
  checkIn(weight, 178, "2025-02-18");
  checkIn(weight, 175.5, "2025-02-26");
  checkIn(weight, 175, "2025-03-05");
  checkIn(steps, 9000, "2025-03-04");
  Json answer = ways(goal);
  // Last week is Feb 24 to Mar 2, ending the Sunday before today.
  EXPECT_EQ(answer["side"], "Last week: Feb 24 to Mar 2");

  struct Row {
    int line;
    std::string id;
    Json chip;
    Json facts;  // label or term, text and trend of each
  };
  // Label and term become JSON null when absent. The trend defaults to null so every fact still
  // has all four keys.
  auto fact = [](const char* label, const char* term, const char* text, Json trend = nullptr) {
    return Json{{"label", label ? Json(label) : Json(nullptr)},
                {"term", term ? Json(term) : Json(nullptr)},
                {"text", text},
                {"trend", trend}};
  };
  // Rows follow the shown order, do before get: walks, trip, weight, steps.
  const Row rows[] = {
      {__LINE__, walks, nullptr,
       Json{fact(nullptr, "target", "5 days per week"),
            fact("Last week", nullptr, "1 day", {{"direction", "down"}, {"good", false}}),
            fact("This week", nullptr, "1 of 5 days this week")}},
      {__LINE__, trip, "Not done yet",
       Json{fact(nullptr, "target", "Done by Mar 31"),
            fact("Where it stands", nullptr, "Not done yet")}},
      // Down is the way to go: the number falls while the score rises.
      {__LINE__, weight, nullptr,
       Json{fact(nullptr, "target", "From 180 to 170 pounds"),
            fact("Last week", nullptr, "176 pounds", {{"direction", "down"}, {"good", true}}),
            fact("This week", nullptr, "Now at 175 pounds, heading for 170")}},
      {__LINE__, steps, "This week so far",
       Json{fact(nullptr, "target", "7,000 steps per day"),
            fact("Last week", nullptr, "No check-in yet",
                 {{"direction", nullptr}, {"good", nullptr}}),
            fact("This week", nullptr, "Averaging 9,000 steps a day this week (target 7,000)")}},
  };
  // Asserted first so the loop's fixed bound of 4 stays in range.
  ASSERT_EQ(answer["measures"].size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Row& row = rows[i];
    SCOPED_TRACE(row.line);
    const Json& shown = answer["measures"][i];
    EXPECT_EQ(shown["id"], row.id);
    EXPECT_EQ(shown["chip"], row.chip);
    EXPECT_EQ(shown["facts"], row.facts);
  }
  // Walks score 20, with one day checked in against a target of 5. Steps score 100, with 9,000
  // over a 7,000 target.
  EXPECT_EQ(answer["measures"][0]["score"], 20);
  EXPECT_EQ(answer["measures"][0]["checkInName"], "Check in: Days I walked");
  EXPECT_EQ(answer["measures"][0]["editName"], "Edit Days I walked");
  EXPECT_EQ(answer["measures"][3]["score"], 100);
}

class MeasureDialog : public GoalSections {
 protected:
  // Stores the fixture's plan as the session plan before each call, since actions change it
  // between calls. Even when ok is false it still returns value, so a failure also shows in later
  // checks.
  Json dialog(const Json& args) {
    plan::putSessionPlan(plan);
    Json answer = Json::parse(api::call("views.measureDialog", args.dump()));
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    return answer["value"];
  }
  // Turns a dialog value back into the fields an action takes. With changing set, kind and role
  // are left out of the result.
  Json toSave(const Json& value, bool changing) {
    Json answer = Json::parse(
        api::call("measures.toSave", Json{{"value", value}, {"changing", changing}}.dump()));
    EXPECT_EQ(answer["ok"], true) << answer.dump();
    return answer["value"];
  }
};

// A new measure starts as a "get" feeling with target "80". Form values come back as strings, and
// toSave turns them into numbers.
TEST_F(MeasureDialog, AddingStartsFromAFeelingThatIsAResult) {
  std::string goal = addGoal("healthy");
  Json answer = dialog({{"goalId", goal}});
  EXPECT_EQ(answer["changing"], false);
  EXPECT_EQ(answer["start"]["kind"], "howItFeels");
  EXPECT_EQ(answer["start"]["role"], "get");
  EXPECT_EQ(answer["start"]["target"], "80");
  EXPECT_EQ(answer["title"], "Add another way to know");
  EXPECT_EQ(answer["subtitle"],
            "A second number shows a different side of the same goal, such as the result that "
            "follows your effort.");
  EXPECT_EQ(answer["removal"], nullptr);
  EXPECT_EQ(answer["hint"], nullptr);
  EXPECT_EQ(answer["saveLabel"], "Add to goal");
  // An unknown goal or measure still answers ok, with a null value.
  EXPECT_EQ(dialog({{"goalId", "g-none"}}), nullptr);
  EXPECT_EQ(dialog({{"goalId", goal}, {"measureId", "m-none"}}), nullptr);

  Json value = answer["start"];
  value["label"] = "How rested I feel";
  Json fields = toSave(value, false);
  EXPECT_EQ(fields, (Json{{"kind", "howItFeels"},
                          {"role", "get"},
                          {"label", "How rested I feel"},
                          {"unit", "rating"},
                          {"period", "week"},
                          {"target", 80.0}}));
  act("addMeasure", {{"goalId", goal}, {"fields", fields}});
  EXPECT_EQ(plan.measures.back().label, "How rested I feel");
  // A label of only whitespace makes toSave return null.
  value["label"] = " ";
  EXPECT_EQ(toSave(value, false), nullptr);
}

// With the default measure alone, removal is refused on the one-way rule. After a "get" feeling is
// added, walks is still the only "do" and stays refused on the other rule.
TEST_F(MeasureDialog, RemovalIsRefusedForTheOnlyWayToKnowAndTheOnlyThingDone) {
  std::string goal = addGoal("healthy");
  std::string walks = measureOf(goal);
  const char* onlyOne = "A goal needs at least one way to know how it is going, so this one stays.";
  const char* onlyDo =
      "This is the only What I do on this goal. Add another before removing it, so there is "
      "always something you can act on.";
  EXPECT_EQ(dialog({{"goalId", goal}, {"measureId", walks}})["removal"]["hint"], onlyOne);
  std::string feel = addMeasureTo(goal, {{"kind", "howItFeels"},
                                         {"role", "get"},
                                         {"label", "Rested"},
                                         {"unit", "rating"},
                                         {"period", "week"},
                                         {"target", 80}});
  Json walked = dialog({{"goalId", goal}, {"measureId", walks}});
  EXPECT_EQ(walked["removal"]["refused"], true);
  EXPECT_EQ(walked["removal"]["hint"], onlyDo);
  Json felt = dialog({{"goalId", goal}, {"measureId", feel}});
  EXPECT_EQ(felt["removal"], (Json{{"refused", false},
                                   {"hint", nullptr},
                                   {"label", "Remove"},
                                   {"confirmLabel", "Remove it and its check-ins"}}));
  EXPECT_EQ(felt["changing"], true);
  EXPECT_EQ(felt["title"], "Edit how I'll know");
  EXPECT_EQ(felt["subtitle"], "Rested");
  EXPECT_EQ(felt["saveLabel"], "Save changes");
  EXPECT_EQ(felt["hint"],
            "Earlier weeks are scored against the target as it is now, so a change here moves "
            "past faces too.");
  EXPECT_EQ(felt["start"]["kind"], "howItFeels");
  // A title given in the call replaces the default edit title.
  EXPECT_EQ(dialog({{"goalId", goal}, {"measureId", feel}, {"title", "Lower my target"}})["title"],
            "Lower my target");
  // A second thing to do frees the first.
  addMeasureTo(goal, measureDraft("Days I swam", 2));
  EXPECT_EQ(dialog({{"goalId", goal}, {"measureId", walks}})["removal"]["refused"], false);
}

// Unlike the feeling above, a done-or-not measure has no hint about earlier weeks.
TEST_F(MeasureDialog, AOneTimeThingHasNoHintAboutEarlierWeeks) {
  std::string goal = addGoal("healthy");
  std::string trip = addMeasureTo(goal, {{"kind", "doneOrNot"},
                                         {"label", "Trip booked"},
                                         {"unit", "done"},
                                         {"period", "week"},
                                         {"target", 1}});
  EXPECT_EQ(dialog({{"goalId", goal}, {"measureId", trip}})["hint"], nullptr);
}

// Raising a limit of zero to a real limit leaves no start behind: the start only ever meant
// "how many there are now" for a limit of zero, and would otherwise linger unseen.
TEST_F(MeasureDialog, ChangingALimitOfZeroToThreeClearsItsStart) {
  // The edit value shows target and start as strings, "0" and "6". Saving with changing leaves out
  // kind and role and sends start as null. After updateMeasure, the start is gone from the measure
  // and from its JSON.
  std::string goal = addGoal("healthy");
  std::string drinks = addMeasureTo(goal, {{"kind", "stayUnder"},
                                           {"label", "Drinks"},
                                           {"unit", "drinks"},
                                           {"period", "week"},
                                           {"target", 0},
                                           {"start", 6}});
  Json value = dialog({{"goalId", goal}, {"measureId", drinks}})["start"];
  EXPECT_EQ(value["target"], "0");
  EXPECT_EQ(value["start"], "6");
  value["target"] = "3";
  Json fields = toSave(value, true);
  EXPECT_EQ(fields, (Json{{"label", "Drinks"},
                          {"unit", "drinks"},
                          {"period", "week"},
                          {"target", 3.0},
                          {"start", nullptr}}));
  act("updateMeasure", {{"id", drinks}, {"fields", fields}});
  EXPECT_EQ(measureNamed(drinks).target, 3);
  EXPECT_EQ(measureNamed(drinks).start, std::nullopt);
  EXPECT_FALSE(toJson(measureNamed(drinks)).contains("start"));
  // And a moving number keeps its start through a change of target.
  std::string weight = addMeasureTo(goal, {{"kind", "moveNumber"},
                                           {"label", "Weight"},
                                           {"unit", "pounds"},
                                           {"period", "week"},
                                           {"target", 170},
                                           {"start", 180}});
  // The weight is added with a target of 170 and a start of 180. Only the target changes, and the
  // start of 180 survives the save.
  Json moving = dialog({{"goalId", goal}, {"measureId", weight}})["start"];
  moving["target"] = "172";
  act("updateMeasure", {{"id", weight}, {"fields", toSave(moving, true)}});
  EXPECT_EQ(measureNamed(weight).start, 180);
  EXPECT_EQ(measureNamed(weight).target, 172);
}

}  // namespace
}  // namespace tovrika::views::goal
