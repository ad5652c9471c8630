/*
 * Checks the chip amounts offered for a how-much measure in three ways. A table compares targets
 * and units against exact amount lists. Single chip values are checked for their rounding. The
 * same call is made by name through the JSON door, where a missing measure, or one that is not an
 * object, must come back with ok false and an error string instead of a value.
 */
#include "scoring/quick_amounts.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "api/door.h"

namespace tovrika::scoring {
namespace {

// Builds a do-role howMuch measure with a fixed label, so only the target, unit and period vary
// between rows; the period defaults to day.
plan::DraftMeasure howMuch(double target, const char* unit, const char* period = "day") {
  plan::DraftMeasure measure;
  measure.kind = "howMuch";
  measure.role = "do";
  measure.label = "Amount";
  measure.unit = unit;
  measure.period = period;
  measure.target = target;
  return measure;
}

TEST(QuickAmounts, QuarterHalfAndWholeOrHoursEitherSide) {
  // Each row records its own __LINE__ so the trace names the failing row. For example, 150 dollars
  // gives a quarter of 37.5, which goes up to 40, then a half of 75 and the whole 150. For 0.3
  // liters, the quarter 0.075 rounds to 0 and is dropped, the half 0.15 becomes 0.25, and 0.3
  // stays. For 0.5 liters, both the quarter and the half round to 0.25, which appears once.
  const struct {
    int line;
    double target;
    const char* unit;
    const char* period;
    std::vector<double> amounts;
  } rows[] = {
      {__LINE__, 8, "glasses", "day", {2, 4, 8}},
      {__LINE__, 10000, "steps", "day", {2500, 5000, 10000}},
      {__LINE__, 30, "minutes", "week", {7.5, 15, 30}},
      {__LINE__, 0.5, "liters", "day", {0.25, 0.5}},
      {__LINE__, 2, "hours", "day", {0.5, 1, 2}},
      {__LINE__, 7, "hours", "day", {6, 7, 8}},
      {__LINE__, 4, " Hour ", "day", {3, 4, 5}},
      // Hours a week are split like any amount.
      {__LINE__, 7, "hours", "week", {2, 3.5, 7}},
      {__LINE__, 3.5, "hours", "day", {1, 2, 3.5}},
      // Chip rounding: to 5 below 100, to 25 below 1000, the whole target left as it is.
      {__LINE__, 150, "dollars", "week", {40, 75, 150}},
      {__LINE__, 90, "dollars", "week", {25, 45, 90}},
      {__LINE__, 1250, "calories", "day", {325, 625, 1250}},
      {__LINE__, 0.3, "liters", "day", {0.25, 0.3}},
      {__LINE__, 0.1, "liters", "day", {0.1}},
      {__LINE__, 0, "steps", "day", {}},
      {__LINE__, -8, "steps", "day", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(quickAmounts(howMuch(row.target, row.unit, row.period)), row.amounts);
  }
}

// The rows sample each step of the rounding. 0.125 sits halfway between 0 and 0.25 and goes up,
// 999 rises to 1000 on a step of 25, and 1124 falls to 1000 while 1125 rises to 1250.
TEST(QuickAmounts, ChipRoundingSendsHalvesUp) {
  const struct {
    int line;
    double x, rounded;
  } rows[] = {
      {__LINE__, 0.125, 0.25}, {__LINE__, 0.12, 0},    {__LINE__, 0.875, 1},
      {__LINE__, 2.25, 2.5},   {__LINE__, 2.2, 2},     {__LINE__, 12.5, 15},
      {__LINE__, 12.4, 10},    {__LINE__, 112.5, 125}, {__LINE__, 999, 1000},
      {__LINE__, 1125, 1250},  {__LINE__, 1124, 1000}, {__LINE__, 2.5, 2.5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_DOUBLE_EQ(chipRound(row.x), row.rounded);
  }
}

TEST(QuickAmounts, ThroughTheDoor) {
  using Json = nlohmann::json;
  const Json measure = {{"kind", "howMuch"}, {"role", "do"},    {"label", "Water"},
                        {"unit", "glasses"}, {"period", "day"}, {"target", 8}};
  Json out = Json::parse(api::call("scoring.quickAmounts", Json{{"measure", measure}}.dump()));
  ASSERT_TRUE(out["ok"].get<bool>()) << out.dump();
  EXPECT_EQ(out["value"], Json::array({2, 4, 8}));

  for (const Json& args : {Json::object(), Json{{"measure", 8}}}) {
    SCOPED_TRACE(args.dump());
    out = Json::parse(api::call("scoring.quickAmounts", args.dump()));
    EXPECT_FALSE(out["ok"].get<bool>());
    EXPECT_TRUE(out["error"].is_string());
  }
}

}  // namespace
}  // namespace tovrika::scoring
