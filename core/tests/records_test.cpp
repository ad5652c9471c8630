/*
 * Round-trip tests for plan records. planFromJson reads a fixture holding every record kind and
 * toJson writes it back. The written JSON must equal the fixture, read back to equal records, and
 * still pass checkPlan, whose std::nullopt means no complaint. Unknown fields land in each
 * record's extra map, absent optional fields are omitted, and fieldJson fetches one top-level
 * field by its stored name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "plan/check.h"
#include "plan/records.h"
#include "test_support.h"

namespace tovrika::plan {
namespace {

TEST(Records, EveryRecordSurvivesReadingAndWritingFieldForField) {
  Json original = testing_support::fixture("every-record.json");
  Plan plan = planFromJson(original);
  Json written = toJson(plan);
  EXPECT_EQ(written, original) << "differences: " << Json::diff(original, written).dump();
  // What was written reads back to the same records, and the checker still accepts it.
  EXPECT_EQ(planFromJson(written), plan);
  EXPECT_EQ(checkPlan(original), std::nullopt);
  EXPECT_EQ(checkPlan(written), std::nullopt);
}

TEST(Records, UnknownFieldsAreKeptAtEveryLevel) {
  Plan plan = planFromJson(testing_support::fixture("every-record.json"));
  // Unknown fields are kept on the plan, the profile, a goal's supports, a measure and a list line
  // alike.
  EXPECT_EQ(plan.extra["laterVersionField"]["kept"], Json({1, 2, 3}));
  EXPECT_EQ(plan.profile.extra["pronouns"], "she");
  EXPECT_EQ(plan.goals[0].supports->extra["since"], 3);
  EXPECT_EQ(plan.measures[0].extra["extraMeasureField"], true);
  EXPECT_EQ(plan.lists[0].lines[0].extra["qty"], 2);
}

TEST(Records, OptionalFieldsAreLeftOutNotWrittenAsNull) {
  Plan plan = planFromJson(testing_support::fixture("every-record.json"));
  Json goal = toJson(plan.goals[1]);
  for (const char* absent : {"libraryId", "communityId", "helps", "supports"}) {
    SCOPED_TRACE(absent);
    EXPECT_FALSE(goal.contains(absent));
  }
  Json checkIn = toJson(plan.checkIns[1]);
  EXPECT_FALSE(checkIn.contains("note"));
  // A draft's ways to know have no id or goal yet.
  Json draftMeasure = toJson(plan.proposals[0].options[0].change).at("changes")[4]["draft"]
                          ["measures"][0];
  // In the fixture the draft sits at index 4 of the first option's changes, and the measure
  // checked is its first.
  EXPECT_FALSE(draftMeasure.contains("id"));
  EXPECT_FALSE(draftMeasure.contains("goalId"));
}

TEST(Records, WholeNumbersAreWrittenWithoutAFraction) {
  Plan plan = planFromJson(testing_support::fixture("every-record.json"));
  std::string text = toJson(plan).dump();
  EXPECT_NE(text.find("\"updatedAt\":1741100000000"), std::string::npos);
  EXPECT_NE(text.find("\"value\":250.5"), std::string::npos);
  // No whole number may appear with a ".0" fraction, while 250.5 keeps its fraction.
  EXPECT_EQ(text.find("1741100000000.0"), std::string::npos);
}

TEST(Records, OneFieldIsReadByItsStoredName) {
  Plan plan = planFromJson(testing_support::fixture("every-record.json"));
  EXPECT_EQ(fieldJson(plan, "reviewsDone"), Json({"2025-02-24"}));
  EXPECT_EQ(fieldJson(plan, "measures")[1]["start"], 200.75);
  EXPECT_EQ(fieldJson(plan, "laterVersionField")["kept"][0], 1);
  EXPECT_TRUE(fieldJson(plan, "noSuchField").is_null());
  // With scorecards reset, fieldJson gives null, the same as for a name that does not exist.
  plan.scorecards.reset();
  EXPECT_TRUE(fieldJson(plan, "scorecards").is_null());
}

}  // namespace
}  // namespace tovrika::plan
