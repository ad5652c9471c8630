/*
 * Follows the points ledger through the plan actions that earn points and take them back, using
 * the actions fixture's plan and act helpers. A first goal or finished onboarding earns 20 for
 * starting the plan once, and a sample plan earns nothing for starting it. A check-in earns 1, a
 * Me Do done earns 2 and a weekly review earns 10 once per week. Undoing a check-in or a Me Do
 * takes back one record of its kind, and latestPoints lists records newest first.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "scoring/points.h"

// Points are recorded by the plan actions themselves; these follow the ledger through the
// acts that earn and take back points.
namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using Points = ActionsTest;

// Sums the ledger by reason text, so a record taken back no longer adds to the total.
double pointsFor(const Plan& plan, const std::string& reason) {
  double sum = 0;
  for (const auto& entry : plan.points) {
    if (entry.reason == reason) sum += entry.amount;
  }
  return sum;
}

TEST_F(Points, StartingAPlanEarnsOnceWhicheverWayItStarts) {
  addGoal("healthy");
  EXPECT_EQ(pointsTotal(plan), 20);
  addGoal("money");
  act("completeOnboarding");
  act("applyChange", {{"change", {{"type", "addGoal"}, {"draft", goalDraft("people")}}}});
  // A second goal, finishing onboarding and adding a goal through applyChange all leave the start
  // award at the one 20.
  EXPECT_EQ(pointsTotal(plan), 20);

  plan = newPlan();
  act("completeOnboarding");
  EXPECT_EQ(pointsFor(plan, "Plan started"), 20);

  plan = newPlan();
  plan.isSample = true;
  std::string g = addGoal("healthy");
  act("completeOnboarding");
  act("checkIn", {{"measureId", measureOf(g)}, {"value", 1}});
  std::string d = act("addMeDo", {{"fields", {{"item", "Call"}}}})["id"];
  act("toggleMeDo", {{"id", d}});
  EXPECT_EQ(pointsFor(plan, "Plan started"), 0);
  // In a sample plan the check-in and the Me Do still earn, 1 + 2 = 3, but nothing is earned for
  // starting it.
  EXPECT_EQ(pointsTotal(plan), 3);
}

TEST_F(Points, UndoingTakesBackTheLastRecordOfItsKind) {
  std::string g = addGoal("healthy");
  std::string m = measureOf(g);
  std::vector<std::string> ids;
  for (int i = 0; i < 3; ++i) ids.push_back(act("checkIn", {{"measureId", m}, {"value", 1}})["id"]);
  // Removing the middle of three check-ins takes back one point, leaving 2; an unknown id takes
  // back nothing.
  act("removeCheckIn", {{"id", ids[1]}});
  EXPECT_EQ(pointsFor(plan, "Check-in"), 2);
  act("removeCheckIn", {{"id", "not-there"}});
  EXPECT_EQ(pointsFor(plan, "Check-in"), 2);

  std::string a = act("addMeDo", {{"fields", {{"item", "Call"}}}})["id"];
  std::string b = act("addMeDo", {{"fields", {{"item", "Write"}}}})["id"];
  const double before = pointsTotal(plan);
  for (int i = 0; i < 3; ++i) {
    act("toggleMeDo", {{"id", a}});
    act("toggleMeDo", {{"id", a}});
  }
  EXPECT_EQ(pointsTotal(plan), before);
  // After a, b, a only b is done, so a single Me Do done record of 2 is left.
  act("toggleMeDo", {{"id", a}});
  act("toggleMeDo", {{"id", b}});
  act("toggleMeDo", {{"id", a}});
  EXPECT_EQ(pointsFor(plan, "Me Do done"), 2);
  // The "Plan started" record is never taken back by an undo.
  EXPECT_EQ(pointsFor(plan, "Plan started"), 20);
}

TEST_F(Points, AWeeklyReviewEarnsOncePerWeek) {
  act("completeReview", {{"week", "2025-03-03"}});
  // Reviewing the same week twice earns only once; another week earns another 10.
  act("completeReview", {{"week", "2025-03-03"}});
  EXPECT_EQ(pointsFor(plan, "Weekly review"), 10);
  act("completeReview", {{"week", "2025-03-10"}});
  EXPECT_EQ(pointsFor(plan, "Weekly review"), 20);
}

TEST_F(Points, LatestComeNewestFirst) {
  std::string g = addGoal("healthy");
  later(kDay);
  act("checkIn", {{"measureId", measureOf(g)}, {"value", 1}});
  later(2 * kDay);
  act("addPoints", {{"reason", "Goal finished"}, {"amount", 25}});
  act("checkIn", {{"measureId", measureOf(g)}, {"value", 1}});
  auto latest = scoring::latestPoints(plan, 3);
  ASSERT_EQ(latest.size(), 3u);
  // Earned in the same moment: the one recorded later comes first.
  EXPECT_EQ(latest[0].reason, "Check-in");
  EXPECT_EQ(latest[1].reason, "Goal finished");
  EXPECT_EQ(latest[2].reason, "Check-in");
  EXPECT_EQ(scoring::latestPoints(plan, 10).size(), 4u);
  // Starting the plan (20), two check-ins (1 each) and the goal finished (25) make 47.
  EXPECT_EQ(pointsTotal(plan), 47);
}

}  // namespace
}  // namespace tovrika::plan
