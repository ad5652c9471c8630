#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "plan/check.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

// The plan in the session has content of its own, so a replacement that leaves any of it
// behind shows.
class WholePlanActions : public ActionsTest {
 protected:
  void SetUp() override {
    ActionsTest::SetUp();
    addGoal("healthy");
    act("setScorecard", {{"id", "money"}, {"fields", {{"name", "Cash"}}}});
    act("setGoalLine", {{"key", "short-1"}, {"text", "Sleep"}});
    mine = plan;
  }

  // A plan from elsewhere: born earlier, last changed a week ago, with one proposal decided
  // 57 days ago and one 55 days ago.
  static Json otherPlan(bool isSample) {
    Json other = toJson(newPlan());
    other["profile"]["createdAt"] = kNow - 100 * kDay;
    other["profile"]["name"] = "Bo";
    other["updatedAt"] = isSample ? 0 : kNow - 7 * kDay;
    other["isSample"] = isSample;
    other.erase("goalLines");
    Json old = proposal("old", "", {}, "dismissed");
    old["decidedAt"] = kNow - 57 * kDay;
    Json recent = proposal("recent", "", {}, "approved");
    recent["decidedAt"] = kNow - 55 * kDay;
    other["proposals"] = {old, recent};
    return other;
  }

  Plan mine;
};

TEST_F(WholePlanActions, TheExamplePlanComesInUnchanged) {
  later(kDay);
  Json sample = otherPlan(true);
  auto out = dispatch("replaceAll", {{"plan", sample}});
  EXPECT_EQ(json(), sample);
  EXPECT_EQ(plan.updatedAt, 0);
  EXPECT_EQ(idsOf(json()["proposals"]), (std::vector<std::string>{"old", "recent"}));
  // Every field the mirror holds is fetched again, also the ones the new plan lacks.
  for (const char* field : {"goals", "measures", "profile", "scorecards", "goalLines", "points",
                            "updatedAt", "isSample"}) {
    EXPECT_EQ(out.changed.count(field), 1u) << field;
  }
}

TEST_F(WholePlanActions, AnyOtherPlanIsStampedAndPruned) {
  later(kDay);
  auto out = dispatch("replaceAll", {{"plan", otherPlan(false)}});
  // Pruning after the swap must not be sent as a stretch of the old plan's list.
  EXPECT_TRUE(out.splices.empty());
  EXPECT_EQ(out.changed.count("proposals"), 1u);
  EXPECT_EQ(plan.updatedAt, kNow + kDay);
  EXPECT_EQ(plan.profile.name, "Bo");
  EXPECT_EQ(plan.profile.createdAt, kNow - 100 * kDay);
  EXPECT_TRUE(plan.goals.empty());
  EXPECT_FALSE(plan.scorecards.has_value());
  EXPECT_FALSE(plan.goalLines.has_value());
  EXPECT_EQ(idsOf(json()["proposals"]), std::vector<std::string>{"recent"});
}

TEST_F(WholePlanActions, APlanFromAnEarlierVersionIsBroughtUpToDate) {
  Json older = otherPlan(false);
  older["reflection"] = {{"short-2", "Run a 5k"}, {"r-01", "Family"}};
  dispatch("replaceAll", {{"plan", older}});
  EXPECT_EQ(json()["reflection"], (Json{{"r-01", "Family"}}));
  EXPECT_EQ(json()["goalLines"], (Json{{"short-2", "Run a 5k"}}));
}

TEST_F(WholePlanActions, APlanTheCheckerRefusesChangesNothing) {
  struct Row {
    int line;
    Json given;
    const char* error;
  };
  Json newer = otherPlan(false);
  newer["schema"] = 2;
  Json badGoal = otherPlan(false);
  Json halfAGoal = {{"id", "g1"}};
  badGoal["goals"] = Json::array({halfAGoal});
  const Row rows[] = {
      {__LINE__, 5, "This is not a Tovrika plan."},
      {__LINE__, nullptr, "This is not a Tovrika plan."},
      {__LINE__, newer, "This plan was made by a different version of Tovrika."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(refusal("replaceAll", {{"plan", row.given}}), row.error);
    EXPECT_EQ(plan, mine);
  }
  std::string refused = refusal("replaceAll", {{"plan", badGoal}});
  EXPECT_FALSE(refused.empty());
  EXPECT_EQ(refused, checkPlan(badGoal).value_or(""));
  EXPECT_EQ(plan, mine);
  EXPECT_EQ(refusal("replaceAll", Json::object()), "The argument \"plan\" is missing.");
  EXPECT_EQ(plan, mine);
}

// A plan file saved without its journal and private answers: asked to, the ones here stay;
// a file with notes of its own, or the example plan on screen, keeps nothing.
TEST_F(WholePlanActions, KeepsPrivateNotesOnlyWhereOffered) {
  Json entry = {{"id", "j1"}, {"date", "2025-03-04"}, {"text", "Mine"}, {"createdAt", kNow}};
  Json theirEntry = entry;
  theirEntry["text"] = "Theirs";
  Json withJournal = otherPlan(false);
  withJournal["journal"] = Json::array({theirEntry});
  struct Row {
    int line;
    const char* what;
    bool exampleOnScreen;
    Json incoming;
    Json keep;
    const char* journalText;  // nullptr: no journal after the swap
    bool answerKept;
  };
  const Row rows[] = {
      {__LINE__, "asked and offered", false, otherPlan(false), true, "Mine", true},
      {__LINE__, "not asked", false, otherPlan(false), false, nullptr, false},
      {__LINE__, "left out", false, otherPlan(false), nullptr, nullptr, false},
      {__LINE__, "the file has its own journal", false, withJournal, true, "Theirs", false},
      {__LINE__, "the example plan is on screen", true, otherPlan(false), true, nullptr, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SCOPED_TRACE(row.what);
    plan = mine;
    plan.journal = {fromJson<JournalEntry>(entry)};
    plan.reflection["r-01"] = "Quiet mornings";
    plan.isSample = row.exampleOnScreen;
    Json args = {{"plan", row.incoming}};
    if (!row.keep.is_null()) args["keepPrivateNotes"] = row.keep;
    dispatch("replaceAll", args);
    if (row.journalText == nullptr) {
      EXPECT_TRUE(plan.journal.empty());
    } else {
      ASSERT_EQ(plan.journal.size(), 1u);
      EXPECT_EQ(plan.journal[0].text, row.journalText);
    }
    EXPECT_EQ(plan.reflection.count("r-01"), row.answerKept ? 1u : 0u);
  }
  plan = mine;
  EXPECT_EQ(refusal("replaceAll", {{"plan", otherPlan(false)}, {"keepPrivateNotes", "yes"}}),
            "The argument \"keepPrivateNotes\" must be true or false.");
  EXPECT_EQ(plan, mine);
}

TEST_F(WholePlanActions, StartFreshMakesANewPlanWithANewLineage) {
  later(kDay);
  dispatch("startFresh");
  EXPECT_NE(planLineage(plan), planLineage(mine));
  EXPECT_EQ(planLineage(plan), kNow + kDay);
  EXPECT_EQ(plan.updatedAt, kNow + kDay);
  EXPECT_TRUE(isEmptyPlan(plan));
  EXPECT_FALSE(plan.scorecards.has_value());
  Plan fresh = newPlan();
  EXPECT_EQ(plan, fresh);
}

}  // namespace
}  // namespace tovrika::plan
