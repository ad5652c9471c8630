/*
 * Tests of the goal actions. Each test runs actions through the fixture's dispatch on a plan whose
 * clock, today and random seed are fixed, then checks the plan's records or its JSON form. Ranks
 * and ids depend on the order of the addGoal calls, so tests that compare ranks keep their goals
 * in a set sequence. The RemoveGoal fixture builds a plan where records of every kind point at
 * goal A, so one removal shows each cascade at once.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using GoalActions = ActionsTest;

// Finds a goal by id. On a miss it records a failure and returns a static default goal, so the
// caller's field checks fail instead of reading through a dangling reference.
const Goal& goalOf(const Plan& plan, const std::string& id) {
  static const Goal missing;
  for (const auto& g : plan.goals) {
    if (g.id == id) return g;
  }
  ADD_FAILURE() << "no goal " << id;
  return missing;
}

// Name, want and why come back trimmed, but the first step's text is stored exactly as given,
// spaces and all.
TEST_F(GoalActions, AddGoalFromDraftBuildsTheGoalItsWaysToKnowAndItsFirstStep) {
  Json draft = goalDraft("healthy", "  Walk more \n");
  draft["want"] = " Walk daily ";
  draft["why"] = "\tEnergy ";
  draft["area"] = "My Body";
  draft["alsoIn"] = {"healthy", "people", "money", "healthy", "better"};
  draft["weeks"] = 3;
  draft["rhythm"] = "daily";
  draft["libraryId"] = "walk";
  draft["firstAction"] = "  Lay out shoes ";
  draft["measures"] = {measureDraft("Days I walked", 5), measureDraft("Steps", 8000)};

  Json goal = act("addGoalFromDraft", {{"draft", draft}});

  ASSERT_EQ(plan.goals.size(), 1u);
  EXPECT_EQ(goal, toJson(plan.goals[0]));
  const Goal& g = plan.goals[0];
  // Ids are random under the fixed seed, so only the prefix can be pinned.
  EXPECT_EQ(g.id.substr(0, 1), "g");
  EXPECT_EQ(g.scorecardId, "healthy");
  // The home scorecard and repeats are dropped, and first-seen order is kept: {healthy, people,
  // money, healthy, better} becomes {people, money, better}.
  EXPECT_EQ(g.alsoIn, (List<Text>{"people", "money", "better"}));
  EXPECT_EQ(g.name, "Walk more");
  EXPECT_EQ(g.want, "Walk daily");
  EXPECT_EQ(g.why, "Energy");
  EXPECT_EQ(g.startDate, kToday);
  // Three weeks from 2025-03-05 is 21 days later, 2025-03-26.
  EXPECT_EQ(g.endDate, "2025-03-26");
  EXPECT_EQ(g.rhythm, "daily");
  EXPECT_EQ(g.rank, 1);
  EXPECT_EQ(g.state, "active");
  EXPECT_EQ(g.libraryId, "walk");
  // Optional fields that the draft leaves out are absent from the JSON, not written as null.
  EXPECT_FALSE(goal.contains("communityId"));
  EXPECT_FALSE(goal.contains("helps"));
  EXPECT_EQ(g.createdAt, kNow);

  ASSERT_EQ(plan.measures.size(), 2u);
  EXPECT_NE(plan.measures[0].id, plan.measures[1].id);
  for (const auto& m : plan.measures) {
    EXPECT_EQ(m.id.substr(0, 1), "m");
    EXPECT_EQ(m.goalId, g.id);
  }
  EXPECT_EQ(plan.measures[1].label, "Steps");
  EXPECT_EQ(plan.measures[1].target, 8000);

  ASSERT_EQ(plan.actions.size(), 1u);
  Json task = toJson(plan.actions[0]);
  // The random id is removed so the rest of the step can be compared whole.
  task.erase("id");
  EXPECT_EQ(task, (Json{{"goalId", g.id},
                        {"text", "  Lay out shoes "},
                        {"kind", "task"},
                        {"doneDates", Json::array()},
                        {"done", false},
                        {"order", 0},
                        {"createdAt", kNow}}));
}

// The end date is 7 times the weeks, counted in calendar days from the start given in options.
TEST_F(GoalActions, AddGoalFromDraftEndsSevenDaysPerWeekAfterTheStart) {
  struct Row {
    int line;
    double weeks;
    const char* start;
    const char* end;
  };
  // Each row carries __LINE__ so SCOPED_TRACE names the row that failed. For example, 12 weeks
  // from 2025-01-06 is 84 days: 25 days to Jan 31, 28 days of February, and 31 days of March,
  // giving 2025-03-31. The leap-day row lands on Mar 25 only if Feb 29 is counted. The last row
  // holds only if a 23-hour day still counts as one day.
  const Row rows[] = {
      {__LINE__, 1, "2025-03-05", "2025-03-12"},
      {__LINE__, 12, "2025-01-06", "2025-03-31"},
      {__LINE__, 520, "2025-03-05", "2035-02-21"},
      {__LINE__, 4, "2024-02-26", "2024-03-25"},  // across a leap day
      {__LINE__, 2, "2025-03-03", "2025-03-17"},  // across the clock change in New York
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    Json draft = goalDraft("money");
    draft["weeks"] = row.weeks;
    Json goal =
        act("addGoalFromDraft", {{"draft", draft}, {"options", {{"startDate", row.start}}}});
    EXPECT_EQ(goal["startDate"], row.start);
    EXPECT_EQ(goal["endDate"], row.end);
  }
}

TEST_F(GoalActions, AGoalBeyondSixActiveWaitsInLaterWithTheNextRank) {
  // Fills the people scorecard to six active goals with ranks 1 to 6.
  for (int i = 0; i < 6; ++i) addGoal("people");
  std::string other = addGoal("money");
  std::string seventh = addGoal("people");
  EXPECT_EQ(goalOf(plan, seventh).state, "later");
  EXPECT_EQ(goalOf(plan, seventh).rank, 7);
  // Other scorecards are counted on their own.
  EXPECT_EQ(goalOf(plan, other).state, "active");
  EXPECT_EQ(goalOf(plan, other).rank, 1);
  // A given state wins over the limit, and the rank still follows the active goals only.
  std::string given = addGoal("people", {{"state", "active"}});
  EXPECT_EQ(goalOf(plan, given).state, "active");
  EXPECT_EQ(goalOf(plan, given).rank, 7);
  // Done is not active, so its rank follows the one active money goal: 1 + 1 = 2.
  std::string done = addGoal("money", {{"state", "done"}});
  EXPECT_EQ(goalOf(plan, done).state, "done");
  EXPECT_EQ(goalOf(plan, done).rank, 2);
}

// Onboarding awards 20 points stamped now. A plan flagged as the sample earns nothing from the
// same call.
TEST_F(GoalActions, PlanStartedIsEarnedOnceAndNeverByTheExamplePlan) {
  addGoal("healthy");
  addGoal("money");
  act("completeOnboarding");
  ASSERT_EQ(plan.points.size(), 1u);
  EXPECT_EQ(plan.points[0].reason, "Plan started");
  EXPECT_EQ(plan.points[0].amount, 20);
  EXPECT_EQ(plan.points[0].at, kNow);
  EXPECT_EQ(plan.points[0].id.substr(0, 2), "pt");

  // A fresh plan, so the goals and points above do not carry over.
  plan = newPlan();
  plan.isSample = true;
  addGoal("healthy");
  act("completeOnboarding");
  EXPECT_TRUE(plan.points.empty());
}

// A community id passes through as given. An alsoIn list holding only the home scorecard ends up
// as an empty array rather than absent, and a draft with no libraryId yields no key.
TEST_F(GoalActions, AGoalDraftAsksNothingOfTheStoreItCannotHold) {
  Json draft = goalDraft("healthy");
  draft["communityId"] = "c-7";
  draft["alsoIn"] = {"healthy"};
  Json goal = act("addGoalFromDraft", {{"draft", draft}});
  EXPECT_EQ(goal["communityId"], "c-7");
  EXPECT_EQ(goal["alsoIn"], Json::array());
  EXPECT_FALSE(goal.contains("libraryId"));
}

// Proposals are raised before any state change so the test can see which ones each change drops.
// Only waiting proposals about the goal go; the approved one stays.
TEST_F(GoalActions, SetGoalStateRanksTheGoalAmongTheOthersAndDropsItsWaitingProposals) {
  std::string a = addGoal("healthy");
  std::string b = addGoal("healthy");
  std::string c = addGoal("healthy");
  std::string elsewhere = addGoal("money");
  act("raiseProposals", {{"list",
                          {proposal("wait-b", b, {option("o1", noneChange())}),
                           proposal("done-b", b, {option("o1", noneChange())}, "approved"),
                           proposal("wait-c", c, {option("o1", noneChange())})}}});

  act("setGoalState", {{"id", b}, {"state", "later"}});
  EXPECT_EQ(goalOf(plan, b).state, "later");
  EXPECT_EQ(goalOf(plan, b).rank, 2) << "leaving the active goals keeps the rank";
  // wait-b is gone because b left the active goals. wait-c survives until c changes state.
  EXPECT_EQ(idsOf(json()["proposals"]), (std::vector<std::string>{"done-b", "wait-c"}));

  act("setGoalState", {{"id", a}, {"state", "done"}});
  act("setGoalState", {{"id", b}, {"state", "active"}});
  // With a done, the only active healthy goal is c at rank 3, so b gets 3 + 1 = 4. The money goal
  // is not counted.
  EXPECT_EQ(goalOf(plan, b).rank, 4) << "after c, the highest active goal";
  act("setGoalState", {{"id", c}, {"state", "later"}});
  act("setGoalState", {{"id", b}, {"state", "later"}});
  act("setGoalState", {{"id", a}, {"state", "active"}});
  EXPECT_EQ(goalOf(plan, a).rank, 1) << "no other active goal in its scorecard";
  EXPECT_EQ(goalOf(plan, elsewhere).rank, 1);
  EXPECT_EQ(idsOf(json()["proposals"]), (std::vector<std::string>{"done-b"}));

  // An unknown id changes only the stamp. Copying the stamp into the snapshot lets the rest be
  // compared with operator==.
  Plan before = plan;
  act("setGoalState", {{"id", "nope"}, {"state", "done"}});
  before.updatedAt = plan.updatedAt;
  EXPECT_EQ(plan, before);
}

// Ranks come from each id's position in the list, including ids that are skipped. In {c, m, a,
// "nope"}, c at index 0 gets 1 and a at index 2 gets 3, although m is not in this scorecard.
TEST_F(GoalActions, ReorderGoalsRanksOnlyTheListedGoalsOfThatScorecard) {
  std::string a = addGoal("healthy");
  std::string b = addGoal("healthy");
  std::string c = addGoal("healthy");
  std::string m = addGoal("money");
  act("reorderGoals", {{"scorecardId", "healthy"}, {"ids", {c, m, a, "nope"}}});
  EXPECT_EQ(goalOf(plan, c).rank, 1);
  EXPECT_EQ(goalOf(plan, a).rank, 3);
  EXPECT_EQ(goalOf(plan, b).rank, 2) << "not listed: keeps its rank";
  EXPECT_EQ(goalOf(plan, m).rank, 1) << "another scorecard's goal is not moved";
}

TEST_F(GoalActions, SetGoalHelpsKeepsRealOtherGoalsOnceAndDropsTheFieldWhenNoneIsLeft) {
  std::string a = addGoal("healthy");
  std::string b = addGoal("money");
  std::string c = addGoal("better");
  // The goal itself, unknown ids and repeats are dropped, in first-seen order: {c, a, nope, b, c}
  // becomes {c, b}.
  act("setGoalHelps", {{"id", a}, {"ids", {c, a, "nope", b, c}}});
  EXPECT_EQ(goalOf(plan, a).helps, (List<Text>{c, b}));
  // When nothing valid is left, helps becomes empty (nullopt) and the JSON key is removed.
  act("setGoalHelps", {{"id", a}, {"ids", {a, "nope"}}});
  EXPECT_EQ(goalOf(plan, a).helps, std::nullopt);
  EXPECT_FALSE(json()["goals"][0].contains("helps"));
}

TEST_F(GoalActions, SetGoalSupportsTrimsAndCutsTheNamesAndNullRemovesTheLink) {
  std::string a = addGoal("people");
  std::string longWe(90, 'w');
  std::string longGoal(130, 'g');
  // Only the two names are trimmed and cut. The ids are stored as given, with their spaces. The 90
  // w's are trimmed, then cut to 80; the 130 g's are cut to 120.
  act("setGoalSupports", {{"id", a},
                          {"link",
                           {{"weId", " w1 "},
                            {"goalId", "wg1"},
                            {"weName", "  " + longWe + "  "},
                            {"goalName", " " + longGoal}}}});
  ASSERT_TRUE(goalOf(plan, a).supports.has_value());
  const GoalSupports& s = *goalOf(plan, a).supports;
  EXPECT_EQ(s.weId, " w1 ");
  EXPECT_EQ(s.goalId, "wg1");
  EXPECT_EQ(s.weName, std::string(80, 'w'));
  EXPECT_EQ(s.goalName, std::string(120, 'g'));

  act("setGoalSupports",
      {{"id", a},
       {"link", {{"weId", "w"}, {"goalId", "g"}, {"weName", " Us "}, {"goalName", "Fit"}}}});
  EXPECT_EQ(goalOf(plan, a).supports->weName, "Us");

  act("setGoalSupports", {{"id", a}, {"link", nullptr}});
  EXPECT_FALSE(goalOf(plan, a).supports.has_value());
}

TEST_F(GoalActions, UpdateGoalMergesAndKeepsWhatItDoesNotName) {
  std::string a = addGoal("healthy");
  // An unknown key like futureField is kept and shows up in the JSON. Fields that are not named,
  // such as why, keep their values.
  act("updateGoal", {{"id", a}, {"fields", {{"name", "Walk further"}, {"futureField", 3}}}});
  EXPECT_EQ(goalOf(plan, a).name, "Walk further");
  EXPECT_EQ(goalOf(plan, a).why, "Energy");
  EXPECT_EQ(json()["goals"][0]["futureField"], 3);
}

// A plan where every kind of record points at goal A, so one removal shows every cascade.
class RemoveGoal : public ActionsTest {
 protected:
  // Goal B helps A, and C helps A and B. A owns two measures, a first step, a me-do and a journal
  // entry, and B owns its own step and me-do. A's measures carry two of the three check-ins.
  void SetUp() override {
    ActionsTest::SetUp();
    Json draftA = goalDraft("healthy", "A");
    draftA["firstAction"] = "First step";
    a = act("addGoalFromDraft", {{"draft", draftA}})["id"].get<std::string>();
    b = addGoal("healthy", {}, "B");
    c = addGoal("money", {}, "C");
    act("setGoalHelps", {{"id", b}, {"ids", Json::array({a})}});
    act("setGoalHelps", {{"id", c}, {"ids", {a, b}}});
    act("addMeasure", {{"goalId", a}, {"fields", measureDraft("Steps", 9000)}});
    for (const auto& goal : {a, b}) {
      act("checkIn", {{"measureId", measureOf(goal)}, {"value", 1}});
    }
    // measures.back() is A's Steps measure, the last one added, above the first measures of A, B
    // and C.
    act("checkIn", {{"measureId", plan.measures.back().id}, {"value", 8000}});
    act("addAction", {{"goalId", b}, {"fields", {{"text", "B's step"}, {"kind", "habit"}}}});
    act("addMeDo", {{"fields", {{"item", "For A"}, {"goalId", a}}}});
    act("addMeDo", {{"fields", {{"item", "For B"}, {"goalId", b}}}});
    act("addJournal", {{"fields", {{"text", "About A"}, {"goalId", a}}}});
  }

  std::string a, b, c;
};

// Records owned by A (its measures, their check-ins and its step) are deleted. Me-dos and journal
// entries that only name A are kept, with their goalId removed.
TEST_F(RemoveGoal, TakesEverythingOfTheGoalAndUnlinksWhatOnlyNamesIt) {
  act("removeGoal", {{"id", a}});
  Json after = json();
  EXPECT_EQ(idsOf(after["goals"]), (std::vector<std::string>{b, c}));
  EXPECT_FALSE(after["goals"][0].contains("helps")) << "it helped only the removed goal";
  EXPECT_EQ(after["goals"][1]["helps"], Json::array({b}));

  ASSERT_EQ(plan.measures.size(), 2u);
  EXPECT_EQ(plan.measures[0].goalId, b);
  EXPECT_EQ(plan.measures[1].goalId, c);
  ASSERT_EQ(plan.checkIns.size(), 1u);
  EXPECT_EQ(plan.checkIns[0].measureId, plan.measures[0].id);
  ASSERT_EQ(plan.actions.size(), 1u);
  EXPECT_EQ(plan.actions[0].goalId, b);

  ASSERT_EQ(plan.meDos.size(), 2u);
  EXPECT_EQ(plan.meDos[0].item, "For A");
  EXPECT_FALSE(after["meDos"][0].contains("goalId"));
  EXPECT_EQ(plan.meDos[1].goalId, b);
  ASSERT_EQ(plan.journal.size(), 1u);
  EXPECT_EQ(plan.journal[0].text, "About A");
  EXPECT_FALSE(after["journal"][0].contains("goalId"));
  // Points earned stay earned.
  EXPECT_EQ(plan.points.size(), 4u);
}

// In waiting proposals, changes about A are cut out of batches at any depth. A proposal whose
// batch is left empty is dropped, even with another option left, as "emptied" shows. Proposals
// whose goalId is A are dropped whatever their state. A plain non-batch change about A is left as
// is, and so are decided proposals.
TEST_F(RemoveGoal, CutsTheGoalOutOfWaitingProposals) {
  Json aboutA = addActionChange(a);
  Json aboutB = addActionChange(b);
  act("raiseProposals",
      {{"list",
        {
            proposal("waiting-about-a", a, {option("o1", noneChange())}),
            proposal("approved-about-a", a, {option("o1", noneChange())}, "approved"),
            proposal("dismissed-about-a", a, {}, "dismissed"),
            proposal("group", b, {option("o1", batch({aboutA, aboutB}))}),
            proposal("deep", "",
                     {option("o1", batch({batch({batch({moveDateChange(a, "2026-01-01"),
                                                        moveDateChange(b, "2026-01-01")})}),
                                          aboutA}))}),
            proposal("emptied", b,
                     {option("o1", batch({aboutA, moveDateChange(a, "2026-01-01")})),
                      option("o2", noneChange())}),
            proposal("plain", b, {option("o1", aboutA)}),
            proposal("decided-group", b, {option("o1", batch({aboutA}))}, "approved"),
            proposal("untouched", c, {option("o1", batch({aboutB}))}),
            // Empty before the goal went: not this goal's to take away.
            proposal("empty-before", c, {option("o1", batch({})), option("o2", noneChange())}),
        }}});
  Json before = json()["proposals"];

  act("removeGoal", {{"id", a}});
  Json after = json()["proposals"];
  EXPECT_EQ(idsOf(after),
            (std::vector<std::string>{"group", "deep", "plain", "decided-group", "untouched",
                                      "empty-before"}));
  // A missing id yields a null Json, so comparing a dropped proposal fails visibly.
  auto byId = [](const Json& list, const std::string& id) {
    for (const auto& p : list) {
      if (p["id"] == id) return p;
    }
    return Json();
  };
  EXPECT_EQ(byId(after, "group")["options"][0]["change"], batch({aboutB}));
  // batch(batch(batch(moveA, moveB)), aboutA) loses moveA deep inside and aboutA at the top,
  // leaving batch(batch(batch(moveB))).
  EXPECT_EQ(byId(after, "deep")["options"][0]["change"],
            batch({batch({batch({moveDateChange(b, "2026-01-01")})})}));
  for (const char* same : {"plain", "decided-group", "untouched", "empty-before"}) {
    SCOPED_TRACE(same);
    EXPECT_EQ(byId(after, same), byId(before, same));
  }
}

TEST_F(RemoveGoal, AnIdThatMatchesNothingChangesNothingButTheStamp) {
  // Moves the clock a day so the new stamp can be told from the one set at setup.
  later(kDay);
  Plan before = plan;
  auto out = dispatch("removeGoal", {{"id", "nope"}});
  // Only updatedAt is reported as changed.
  EXPECT_EQ(out.changed, (std::set<std::string>{"updatedAt"}));
  EXPECT_EQ(plan.updatedAt, kNow + kDay);
  before.updatedAt = plan.updatedAt;
  EXPECT_EQ(plan, before);
}

}  // namespace
}  // namespace tovrika::plan
