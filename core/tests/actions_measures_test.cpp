/*
 * Tests of the measure actions: adding a measure, check-ins and the points they earn, and removing
 * check-ins and measures along with the proposals that depend on them. Points are compared by
 * summing amounts per reason with pointsOf.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using MeasureActions = ActionsTest;

// Adds up every point entry with the given reason, and returns 0 when there are none.
double pointsOf(const Plan& plan, const std::string& reason) {
  double sum = 0;
  for (const auto& p : plan.points) {
    if (p.reason == reason) sum += p.amount;
  }
  return sum;
}

TEST_F(MeasureActions, AddMeasureGivesTheWayToKnowAnIdAndItsGoal) {
  std::string goal = addGoal("healthy");
  Json fields = measureDraft("Glasses of water", 8);
  fields["kind"] = "moveNumber";
  fields["start"] = 2;
  Json made = act("addMeasure", {{"goalId", goal}, {"fields", fields}});
  ASSERT_EQ(plan.measures.size(), 2u);
  // measures[0] is the goal's own measure from the draft, so the new one is second.
  EXPECT_EQ(made, toJson(plan.measures[1]));
  EXPECT_EQ(made["id"].get<std::string>().substr(0, 1), "m");
  EXPECT_NE(made["id"], plan.measures[0].id);
  Json rest = made;
  rest.erase("id");
  rest.erase("goalId");
  // Apart from the new id and goalId, the stored measure equals the given fields exactly.
  EXPECT_EQ(rest, fields);
  EXPECT_EQ(made["goalId"], goal);
}

TEST_F(MeasureActions, CheckInRecordsTheAmountWithItsDayAndAPoint) {
  // Starting the goal on 2025-02-24 lets the back-dated 2025-03-01 check-in be accepted.
  std::string m = measureOf(addGoal("healthy", {{"startDate", "2025-02-24"}}));
  Json first = act("checkIn", {{"measureId", m}, {"value", 3}});
  Json second =
      act("checkIn", {{"measureId", m}, {"value", 2.5}, {"date", "2025-03-01"}, {"note", "Rain"}});
  // With no date the check-in takes today, and at is always now. A note is present only when one
  // was given.
  EXPECT_EQ(
      first,
      (Json{{"id", first["id"]}, {"measureId", m}, {"date", kToday}, {"value", 3}, {"at", kNow}}));
  EXPECT_EQ(second["date"], "2025-03-01");
  EXPECT_EQ(second["value"], 2.5);
  EXPECT_EQ(second["note"], "Rain");
  EXPECT_EQ(json()["checkIns"], Json::array({first, second}));
  // Each accepted check-in adds one Check-in point, so two check-ins give 2.
  EXPECT_EQ(pointsOf(plan, "Check-in"), 2);
  EXPECT_EQ(plan.points.back().reason, "Check-in");
  EXPECT_EQ(plan.points.back().amount, 1);
}

// The action itself refuses what no screen may store, so the terminal and every later screen
// are held to the same rules as the check-in dialog.
TEST_F(MeasureActions, CheckInRefusesADayBeforeTheStartAndAValueBelowZero) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-03-04"}});
  std::string counted = measureOf(goal);
  Json weight = measureDraft("Weight", 180);
  weight["kind"] = "moveNumber";
  weight["start"] = 190;
  std::string moving = act("addMeasure", {{"goalId", goal}, {"fields", weight}})["id"];
  struct Row {
    const std::string& measureId;
    double value;
    const char* date;
    const char* refused;  // empty when the check-in is kept
  };
  // The day-before-start rule applies to both kinds. The below-zero rule applies only to the
  // counted measure: the moveNumber measure accepts -2.5. Zero and the start day itself are
  // accepted.
  const Row rows[] = {
      {counted, 1, "2025-03-03", "This goal starts Mar 4. Pick a later day."},
      {counted, 1, "2025-03-04", ""},
      {counted, -1, "2025-03-05", "A check-in cannot be below zero."},
      {counted, 0, "2025-03-05", ""},
      {moving, -2.5, "2025-03-05", ""},
      {moving, 4, "2025-02-01", "This goal starts Mar 4. Pick a later day."},
  };
  std::size_t kept = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.value) + " on " + row.date);
    EXPECT_EQ(refusal("checkIn",
                      {{"measureId", row.measureId}, {"value", row.value}, {"date", row.date}}),
              row.refused);
    if (std::string(row.refused).empty()) ++kept;
  }
  // Refused rows store nothing and earn no point. Three rows are kept here, so there are 3
  // check-ins and 3 points.
  EXPECT_EQ(plan.checkIns.size(), kept);
  EXPECT_EQ(pointsOf(plan, "Check-in"), static_cast<double>(kept));
}

TEST_F(MeasureActions, RemovingACheckInTwiceTakesBackOnePoint) {
  std::string m = measureOf(addGoal("healthy"));
  std::string one = act("checkIn", {{"measureId", m}, {"value", 1}})["id"];
  act("checkIn", {{"measureId", m}, {"value", 1}});
  act("addPoints", {{"reason", "Evaluation"}, {"amount", 5}});
  act("removeCheckIn", {{"id", one}});
  // The second removal finds no check-in and takes no point.
  act("removeCheckIn", {{"id", one}});
  EXPECT_EQ(plan.checkIns.size(), 1u);
  // Two Check-in points minus one taken back leaves 1.
  EXPECT_EQ(pointsOf(plan, "Check-in"), 1);
  // The entry taken back is the last one with that reason; others stay where they were.
  ASSERT_EQ(plan.points.size(), 3u);
  EXPECT_EQ(plan.points[0].reason, "Plan started");
  EXPECT_EQ(plan.points[1].reason, "Check-in");
  EXPECT_EQ(plan.points[2].reason, "Evaluation");
}

TEST_F(MeasureActions, RemoveMeasureTakesItsCheckInsAndTheChoicesThatWouldSetItsTarget) {
  std::string goal = addGoal("healthy", {{"startDate", "2025-03-03"}});
  std::string m = measureOf(goal);
  std::string kept = act("addMeasure", {{"goalId", goal}, {"fields", measureDraft("Steps")}})["id"];
  act("checkIn", {{"measureId", m}, {"value", 1}});
  act("checkIn", {{"measureId", kept}, {"value", 4000}});
  act("checkIn", {{"measureId", m}, {"value", 1}, {"date", "2025-03-04"}});

  Json otherTarget = setTargetChange(kept, 9);
  // loses-all shows that an option is dropped whole, not pruned, if any nested change sets the
  // removed measure's target. Once every option is gone, the proposal goes too.
  act("raiseProposals",
      {{"list",
        {proposal("loses-one", goal,
                  {option("o1", setTargetChange(m, 3)), option("o2", noneChange())}),
         proposal("loses-all", goal,
                  {option("o1", batch({batch({otherTarget, setTargetChange(m, 2)})})),
                   option("o2", setTargetChange(m, 4))}),
         proposal("other-measure", goal, {option("o1", otherTarget)}),
         proposal("decided", goal, {option("o1", setTargetChange(m, 3))}, "approved"),
         proposal("goal-only", goal, {option("o1", addActionChange(goal))})}}});
  Json before = json()["proposals"];

  act("removeMeasure", {{"id", m}});
  ASSERT_EQ(plan.measures.size(), 1u);
  EXPECT_EQ(plan.measures[0].id, kept);
  ASSERT_EQ(plan.checkIns.size(), 1u);
  EXPECT_EQ(plan.checkIns[0].measureId, kept);

  Json after = json()["proposals"];
  EXPECT_EQ(idsOf(after),
            (std::vector<std::string>{"loses-one", "other-measure", "decided", "goal-only"}));
  // loses-one keeps only its second option.
  EXPECT_EQ(after[0]["options"], Json::array({option("o2", noneChange())}));
  // With loses-all removed, each later proposal sits one place earlier than it did before.
  for (int i : {1, 2, 3}) EXPECT_EQ(after[i], before[i + 1]);
}

}  // namespace
}  // namespace tovrika::plan
