/*
 * Checks that the session's scoring cache never answers from a stale plan. `doorScores` reads
 * every view through the door, and so through the cache; `freshScores` builds a new `ScoringCache`
 * synced to the session plan and today, so the two must match. The fixture pins today, the clock
 * and the random seed, then builds two goals with three check-ins. Each row rebuilds that start,
 * changes the plan one way, and compares. The second test uses `builds()` to check that changes to
 * unscored parts of the plan do not trigger a rebuild.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "api/door.h"
#include "door_calls.h"
#include "plan/dates.h"
#include "plan/plan.h"
#include "plan/session.h"
#include "scoring/scoring_cache.h"
#include "scoring/scoring_json.h"
#include "support/clock.h"

// The session's caches trust its revision instead of re-reading the plan: every way the
// page changes the plan must leave them answering as if computed afresh.
namespace tovrika::api {
namespace {

using testing_support::valueOf;

using Json = nlohmann::json;

// `plan.dispatch` runs a named plan action, and only its result is kept.
Json dispatchResult(const std::string& name, const Json& args) {
  return valueOf("plan.dispatch", {{"name", name}, {"args", args}})["result"];
}

// Both score readers use this same list, so their outputs line up entry for entry.
const char* const kScorecards[] = {"healthy", "people", "money", "better"};

// Every view the page reads, through the door and so through the session's cache.
Json doorScores() {
  Json out = {{"goals", valueOf("scoring.goalViews")}, {"overall", valueOf("scoring.overallView")}};
  // Measure views are gathered per goal in goal order, so the measures array lines up with the
  // goals array.
  for (const auto& goal : out["goals"]) {
    out["measures"].push_back(valueOf("scoring.measureViews", {{"goalId", goal["id"]}}));
  }
  for (const char* id : kScorecards) {
    out["scorecards"].push_back(valueOf("scoring.scorecardView", {{"scorecardId", id}}));
  }
  return out;
}

// The same views from a cache that has never seen the plan before.
Json freshScores() {
  // A new cache on each call carries no state from earlier reads.
  scoring::ScoringCache fresh;
  fresh.sync(plan::sessionPlan(), dates::todayDate());
  Json out = {{"goals", Json::array()}, {"overall", scoring::toJson(fresh.overallView())}};
  for (const auto& goal : fresh.index().goals) {
    // Each goal entry copies the door's shape of id, view and pace so the two results can be
    // compared whole. The dereferences assume every indexed goal and measure has a view.
    out["goals"].push_back({{"id", goal.id},
                            {"view", scoring::toJson(*fresh.goalView(goal.id))},
                            {"pace", scoring::toJson(*fresh.pace(goal.id))}});
    Json measures = Json::array();
    for (const auto& measure : fresh.index().measuresOf(goal.id)) {
      measures.push_back(
          {{"id", measure.id}, {"view", scoring::toJson(*fresh.measureView(measure.id))}});
    }
    out["measures"].push_back(std::move(measures));
  }
  for (const char* id : kScorecards) {
    out["scorecards"].push_back(scoring::toJson(fresh.scorecardView(id)));
  }
  return out;
}

// Ids the change rows act on. The first check-in is kept so one row can remove it.
struct Built {
  std::string goalA, goalB, measureA, measureB, firstCheckIn;
};

class PlanRevision : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pinning today, now and the random seed makes each rebuild of the starting plan come out the
    // same.
    dates::setTodayOverride(std::string("2025-03-05"));
    clock::setNowOverride(1741186800000);
    clock::setRandomSeed(11);
    plan::putSessionPlan(plan::newPlan());
    auto [goalA, measureA] = addGoal("healthy", 4);
    auto [goalB, measureB] = addGoal("money", 3);
    built = {goalA, goalB, measureA, measureB, ""};
    // The id of the first check-in is saved for the removeCheckIn row.
    built.firstCheckIn = dispatchResult(
        "checkIn", {{"measureId", measureA}, {"value", 3}, {"date", "2025-02-25"}})["id"];
    dispatchResult("checkIn", {{"measureId", measureA}, {"value", 1}, {"date", "2025-03-03"}});
    dispatchResult("checkIn", {{"measureId", measureB}, {"value", 2}, {"date", "2025-02-19"}});
  }
  // Clearing the overrides keeps later tests on the real clock, date and randomness.
  void TearDown() override {
    dates::setTodayOverride(std::nullopt);
    clock::setNowOverride(std::nullopt);
    clock::setRandomSeed(std::nullopt);
    plan::putSessionPlan(plan::newPlan());
  }

  // A goal with one weekly count, started five weeks before today's week.
  static std::pair<std::string, std::string> addGoal(const std::string& scorecard, int target) {
    Json draft = {{"scorecardId", scorecard},
                  {"area", "My Body"},
                  {"name", "Walk"},
                  {"want", "Walk"},
                  {"why", "Energy"},
                  {"weeks", 12},
                  {"rhythm", "weekly"},
                  {"measures", Json::array({{{"kind", "howOften"},
                                             {"role", "do"},
                                             {"label", "Walks"},
                                             {"unit", "walks"},
                                             {"period", "week"},
                                             {"target", target}}})}};
    std::string goalId = dispatchResult("addGoalFromDraft", {{"draft", draft}})["id"];
    // The start date is moved after creation, so check-ins in earlier weeks fall inside the goal.
    dispatchResult("updateGoal", {{"id", goalId}, {"fields", {{"startDate", "2025-02-03"}}}});
    // The dispatch answers only with the goal's id, so the measure is found by scanning the
    // session plan. An empty id is returned if none is found.
    for (const auto& m : plan::sessionPlan().measures) {
      if (m.goalId == goalId) return {goalId, m.id};
    }
    return {goalId, ""};
  }

  Built built;
};

TEST_F(PlanRevision, EveryWayOfChangingThePlanReachesTheScores) {
  struct Row {
    const char* name;
    std::function<void(const Built&)> change;
  };
  // A plan as stored, with one reading changed: what a put or an import brings in.
  auto editedPlan = [] {
    Json stored = valueOf("plan.get");
    // Zeroing the first check-in's value makes the imported plan score differently from the
    // current one.
    stored["checkIns"][0]["value"] = 0;
    return stored;
  };
  const Row rows[] = {
      {"checkIn",
       [](const Built& b) {
         dispatchResult("checkIn",
                        {{"measureId", b.measureB}, {"value", 3}, {"date", "2025-03-04"}});
       }},
      {"removeCheckIn",
       [](const Built& b) {
         dispatchResult("removeCheckIn", {{"id", b.firstCheckIn}});
       }},
      {"updateMeasure",
       [](const Built& b) {
         dispatchResult("updateMeasure", {{"id", b.measureA}, {"fields", {{"target", 2}}}});
       }},
      {"updateGoal",
       [](const Built& b) {
         dispatchResult("updateGoal", {{"id", b.goalA}, {"fields", {{"startDate", "2025-03-03"}}}});
       }},
      {"setGoalState",
       [](const Built& b) {
         dispatchResult("setGoalState", {{"id", b.goalA}, {"state", "later"}});
       }},
      {"removeGoal",
       [](const Built& b) {
         dispatchResult("removeGoal", {{"id", b.goalB}});
       }},
      {"plan.put",
       [&](const Built&) {
         // `editedPlan` runs inside the change, after that row's setup, so it copies the plan that
         // row starts from.
         valueOf("plan.put", {{"plan", editedPlan()}});
       }},
      {"replaceAll",
       [&](const Built&) {
         dispatchResult("replaceAll", {{"plan", editedPlan()}});
       }},
      {"startFresh", [](const Built&) { dispatchResult("startFresh", Json::object()); }},
      {"a new day", [](const Built&) { dates::setTodayOverride(std::string("2025-03-12")); }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Earlier rows changed the plan, so each row rebuilds the same starting state first.
    TearDown();
    SetUp();
    const Json before = doorScores();  // fills the session's cache
    // The cache must agree with a fresh computation before the change, or the comparison after it
    // proves nothing.
    ASSERT_EQ(before, freshScores());
    row.change(built);
    const Json after = freshScores();
    // A change that moved no score would let a stale cache pass unnoticed.
    EXPECT_NE(after, before) << "the change should move a score";
    EXPECT_EQ(doorScores(), after);
  }
}

TEST_F(PlanRevision, ChangesOutsideTheScoredListsKeepTheIndex) {
  doorScores();
  // `builds()` counts how often the session's scoring has rebuilt, so an unchanged count means the
  // earlier work was reused.
  const auto builds = scoring::sessionScoring().builds();
  dispatchResult("setProfile", {{"fields", {{"name", "Sam"}}}});
  dispatchResult("addJournal", {{"fields", {{"text", "A good week"}}}});
  // Profile and journal are not scored, so the scores must match without a rebuild.
  EXPECT_EQ(doorScores(), freshScores());
  EXPECT_EQ(scoring::sessionScoring().builds(), builds);
  // A new reading is what rebuilds it, once.
  dispatchResult("checkIn", {{"measureId", built.measureA}, {"value", 2}, {"date", "2025-03-05"}});
  EXPECT_EQ(scoring::sessionScoring().builds(), builds + 1);
}

}  // namespace
}  // namespace tovrika::api
