/*
 * Checks that ScoringCache answers exactly what a fresh computation from the plan would give.
 * smallPlan holds two weekly Healthy Me goals, one daily money goal and four check-ins. Each test
 * syncs the cache, compares every goal, pace, measure, scorecard and overall view through
 * expectFresh, changes the plan, syncs again and compares once more. builds() counts index
 * rebuilds: a change to a scoring input must rebuild, while other edits and a new day must not.
 */
#include "scoring/scoring_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "scoring/pace.h"
#include "scoring_fixture.h"

namespace tovrika::scoring {
namespace {

using namespace scoring_fixture;

plan::Plan smallPlan() {
  plan::Plan plan;
  plan.goals = {goal("g1", "healthy", 1), goal("g2", "healthy", 2), goal("g3", "money", 1)};
  plan.measures = {measure("a", "howMuch", 100, "week", {}, "g1"),
                   measure("b", "howMuch", 100, "week", {}, "g2"),
                   measure("c", "moveNumber", 10, "day", 0, "g3")};
  plan.checkIns = {checkIn("a", "2025-02-25", 90), checkIn("b", "2025-02-26", 30),
                   checkIn("c", "2025-02-20", 4), checkIn("a", "2025-02-18", 50)};
  return plan;
}

// What the cache answers must equal a fresh computation from the plan as it is now.
void expectFresh(ScoringCache& cache, const plan::Plan& plan, const std::string& today) {
  // The reference index is built straight from the plan's goals, measures and check-ins, without
  // going through the cache.
  const auto index = buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
  for (const auto& g : plan.goals) {
    SCOPED_TRACE(g.id);
    // A failed ASSERT returns from expectFresh, so the dereferences that follow never run on a
    // null view.
    ASSERT_NE(cache.goalView(g.id), nullptr);
    EXPECT_EQ(*cache.goalView(g.id), goalView(index, g, today));
    EXPECT_EQ(*cache.pace(g.id), paceOf(index, g, today));
  }
  for (const auto& m : plan.measures) {
    const plan::Goal* g = index.goal(m.goalId);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(*cache.measureView(m.id), measureView(index, m, *g, today));
  }
  // All four scorecard ids are compared, including people and better, which have no goals in
  // smallPlan.
  for (const char* id : {"healthy", "people", "money", "better"}) {
    EXPECT_EQ(cache.scorecardView(id), scorecardView(index, id, today));
  }
  EXPECT_EQ(cache.overallView(), overallView(index, today));
}

// Each row edits one scoring input in place. The second sync must notice the edit and rebuild,
// making two builds, and the fresh comparison catches any view left stale.
TEST(ScoringCache, EveryChangeToWhatScoresIsSeen) {
  struct Row {
    const char* name;
    std::function<void(plan::Plan&)> change;
  };
  const Row rows[] = {
      {"a value changed in place", [](plan::Plan& p) { p.checkIns[0].value = 10; }},
      {"a date changed in place", [](plan::Plan& p) { p.checkIns[0].date = "2025-02-11"; }},
      {"a check-in moved to another measure", [](plan::Plan& p) { p.checkIns[1].measureId = "a"; }},
      {"two same-day readings swapped",
       [](plan::Plan& p) {
         // A second reading for c on the same day is added and swapped into the original's slot,
         // so only the order of same-day readings changes.
         p.checkIns.push_back(checkIn("c", "2025-02-20", 9));
         std::swap(p.checkIns[2], p.checkIns.back());
       }},
      {"a check-in added",
       [](plan::Plan& p) { p.checkIns.push_back(checkIn("b", kLastMonday, 100)); }},
      {"a check-in removed", [](plan::Plan& p) { p.checkIns.erase(p.checkIns.begin()); }},
      {"ranks swapped",
       [](plan::Plan& p) {
         p.goals[0].rank = 2;
         p.goals[1].rank = 1;
       }},
      {"a goal set aside", [](plan::Plan& p) { p.goals[1].state = "later"; }},
      {"a goal also counting", [](plan::Plan& p) { p.goals[2].alsoIn = {"healthy"}; }},
      {"a start moved", [](plan::Plan& p) { p.goals[0].startDate = "2025-02-24"; }},
      {"a target changed", [](plan::Plan& p) { p.measures[1].target = 40; }},
      {"a measure moved to another goal", [](plan::Plan& p) { p.measures[1].goalId = "g1"; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    plan::Plan plan = smallPlan();
    ScoringCache cache;
    cache.sync(plan, kToday);
    expectFresh(cache, plan, kToday);  // fills every cached view
    row.change(plan);
    cache.sync(plan, kToday);
    EXPECT_EQ(cache.builds(), 2u);
    expectFresh(cache, plan, kToday);
  }
}

// Notes, check-in timestamps, meDos and the profile name do not feed scoring, so syncing after
// changing them keeps the single build.
TEST(ScoringCache, OtherChangesKeepTheIndexAndANewDayMovesTheViews) {
  plan::Plan plan = smallPlan();
  ScoringCache cache;
  cache.sync(plan, kToday);
  expectFresh(cache, plan, kToday);
  plan.checkIns[0].note = "felt good";
  plan.checkIns[0].at = 12345;
  plan.meDos.push_back({});
  plan.profile.name = "Sam";
  cache.sync(plan, kToday);
  EXPECT_EQ(cache.builds(), 1u);
  expectFresh(cache, plan, kToday);

  // Next Monday: last week's so-far becomes the completed week, history moves by one.
  const ScoreView wednesday = *cache.goalView("g1");
  cache.sync(plan, "2025-03-10");
  EXPECT_EQ(cache.builds(), 1u);
  expectFresh(cache, plan, "2025-03-10");
  // Moving from Wednesday 2025-03-05 to Monday 2025-03-10 shifts the weekly series by one place,
  // so the old slot 11 becomes slot 10.
  EXPECT_EQ(cache.goalView("g1")->series[10], wednesday.series[11]);
}

// A measure whose goalId names no goal gets no view, the same as an id the plan never had. Both
// come back as null pointers.
TEST(ScoringCache, UnknownIdsHaveNoView) {
  plan::Plan plan = smallPlan();
  plan.measures.push_back(measure("orphan", "howOften", 3, "week", {}, "nobody"));
  ScoringCache cache;
  cache.sync(plan, kToday);
  EXPECT_EQ(cache.goalView("nobody"), nullptr);
  EXPECT_EQ(cache.pace("nobody"), nullptr);
  EXPECT_EQ(cache.measureView("orphan"), nullptr);
  EXPECT_EQ(cache.measureView("missing"), nullptr);
}

}  // namespace
}  // namespace tovrika::scoring
