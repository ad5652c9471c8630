/*
 * Tests isTargetComplete by building a DraftMeasure from each row's kind, target and optional
 * start. The rows set out each kind's rule. howOften accepts whole targets of at least 1, and
 * howMuch accepts 0.1 but not 0.09. howItFeels accepts 20 and 100 but not 10 or 100.5. stayUnder
 * wants a positive target, or zero with a positive start. moveNumber needs a start that differs
 * from its target, and doneOrNot accepts 0 or 1. NaN and infinity, as well as an unknown kind, are
 * expected to be incomplete.
 */
#include <gtest/gtest.h>

#include <limits>

#include "scoring/target.h"

namespace tovrika::scoring {
namespace {

// Lets rows expect false for a NaN target or start and for an infinite target.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(IsTargetComplete, FollowsTheRuleOfEachKind) {
  struct Row {
    int line;
    const char* kind;
    double target;
    plan::Opt<double> start;
    bool complete;
  };
  const Row rows[] = {
      {__LINE__, "howOften", 4, {}, true},
      {__LINE__, "howOften", 1, {}, true},
      {__LINE__, "howOften", 2.5, {}, false},
      {__LINE__, "howOften", 0, {}, false},
      {__LINE__, "howOften", 0.5, {}, false},
      {__LINE__, "howMuch", 0.1, {}, true},
      {__LINE__, "howMuch", 0.09, {}, false},
      {__LINE__, "howMuch", 0, {}, false},
      {__LINE__, "howItFeels", 20, {}, true},
      {__LINE__, "howItFeels", 100, {}, true},
      {__LINE__, "howItFeels", 10, {}, false},
      {__LINE__, "howItFeels", 100.5, {}, false},
      {__LINE__, "stayUnder", 3, {}, true},
      {__LINE__, "stayUnder", 0, 20.0, true},
      {__LINE__, "stayUnder", 0, {}, false},
      {__LINE__, "stayUnder", 0, 0.0, false},
      {__LINE__, "stayUnder", -1, 20.0, false},
      {__LINE__, "moveNumber", 64, 72.0, true},
      {__LINE__, "moveNumber", 1500, 0.0, true},
      {__LINE__, "moveNumber", 10, 10.0, false},
      {__LINE__, "moveNumber", 10, {}, false},
      {__LINE__, "moveNumber", 10, kNaN, false},
      {__LINE__, "doneOrNot", 1, {}, true},
      {__LINE__, "doneOrNot", 0, {}, true},
      {__LINE__, "doneOrNot", kInf, {}, false},
      {__LINE__, "howMuch", kNaN, {}, false},
      {__LINE__, "howOften", kInf, {}, false},
      {__LINE__, "someLaterKind", 5, {}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    plan::DraftMeasure measure;
    measure.kind = row.kind;
    measure.target = row.target;
    measure.start = row.start;
    EXPECT_EQ(isTargetComplete(measure), row.complete);
  }
}

}  // namespace
}  // namespace tovrika::scoring
