/*
 * Checks that dispatched plan actions stamp updatedAt with the current clock and prune old
 * proposals. It also checks that each action reports exactly the top-level fields it changed, and
 * that every changed record list comes with a splice that rebuilds it from the old list. Through
 * the API's "plan.dispatch" call, the answer carries changed fields as they now stand and record
 * lists as stretches, and refused requests leave the session's plan untouched. The Stamping
 * fixture builds one record of most kinds around one goal, plus a waiting proposal, then copies
 * the plan into base. Each table row starts again from that copy and its own clock.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "api/door.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using Fields = std::set<std::string>;

// The top-level fields whose stored form differs, a field present on one side only included.
Fields differingFields(const Json& before, const Json& after) {
  Fields out;
  // Both sides are walked so that a key present only in before, or only in after, is still
  // reported.
  for (const auto* side : {&before, &after}) {
    for (const auto& [key, value] : side->items()) {
      // The contains checks come first, so operator[] on the const Json objects is reached only
      // for keys that both sides hold.
      if (!before.contains(key) || !after.contains(key) || before[key] != after[key]) {
        out.insert(key);
      }
    }
  }
  return out;
}

// One of most records, all about goal `g`, and one proposal about it waiting.
class Stamping : public ActionsTest {
 protected:
  // The goal is made first because every later record refers to it. Its draft carries a
  // firstAction, which yields the action read back as plan.actions[0]. The proposal "p" offers one
  // option moving the goal's date, for the decide and approve rows.
  void SetUp() override {
    ActionsTest::SetUp();
    Json draft = goalDraft("healthy");
    draft["firstAction"] = "Lay out shoes";
    g = act("addGoalFromDraft", {{"draft", draft}})["id"].get<std::string>();
    m = measureOf(g);
    a = plan.actions[0].id;
    c = act("checkIn", {{"measureId", m}, {"value", 1}})["id"].get<std::string>();
    d = act("addMeDo", {{"fields", {{"item", "Buy shoes"}, {"goalId", g}}}})["id"]
            .get<std::string>();
    j = act("addJournal", {{"fields", {{"text", "Walked"}, {"goalId", g}}}})["id"]
            .get<std::string>();
    l = act("addList", {{"name", "Packing"}})["id"].get<std::string>();
    mo = act("addMotivation", {{"fields", {{"kind", "note"}, {"text", "Go"}}}})["id"]
             .get<std::string>();
    act("raiseProposals",
        {{"list",
          Json::array({proposal("p", g, {option("o1", moveDateChange(g, "2025-12-31"))})})}});
    // Snapshot taken after every record exists; each row resets plan to it.
    base = plan;
  }

  // Ids of the records made in SetUp, in the order they were made.
  std::string g, m, a, c, d, j, l, mo;
  Plan base;
};

TEST_F(Stamping, EveryActionButRaisingStampsAndPrunesEvenWhenNothingMatches) {
  // A decided proposal's age runs from decidedAt, so "decided-lately" stays even though it was
  // raised 80 days before. A waiting proposal's age runs from createdAt, so "waiting-57" goes.
  // Anything exactly 56 days old, like "decided-56", stays.
  const double at = kNow + 100 * kDay;
  // Decided 57 days before the action, waiting since then, decided exactly 56 days before,
  // raised long ago but decided lately.
  Json decidedLongAgo = proposal("decided-57", "", {}, "dismissed");
  decidedLongAgo["decidedAt"] = at - 57 * kDay;
  Json waitingLongAgo = proposal("waiting-57", "", {});
  waitingLongAgo["createdAt"] = at - 57 * kDay;
  Json edge = proposal("decided-56", "", {}, "approved");
  edge["decidedAt"] = at - 56 * kDay;
  Json lately = proposal("decided-lately", "", {}, "approved");
  lately["createdAt"] = at - 80 * kDay;
  lately["decidedAt"] = at - 10 * kDay;
  Json waitingNow = proposal("waiting-now", "", {});
  waitingNow["createdAt"] = at;
  // Drops SetUp's proposal "p", so the kept list is made of these five alone.
  plan.proposals.clear();
  // Raising does not prune, so all five proposals survive into base and only the later actions
  // remove the old ones.
  act("raiseProposals", {{"list", {decidedLongAgo, waitingLongAgo, edge, lately, waitingNow}}});
  base = plan;

  // An id that matches no record, so most rows change nothing else but must still stamp and prune.
  const Json nope = "nope";
  struct Row {
    const char* name;
    Json args;
  };
  const Row rows[] = {
      {"setProfile", {{"fields", Json::object()}}},
      {"setSettings", {{"fields", Json::object()}}},
      {"setScorecard", {{"id", "healthy"}, {"fields", Json::object()}}},
      {"markScorecardSetUp", {{"id", "healthy"}}},
      {"completeOnboarding", Json::object()},
      {"setReflection", {{"key", "mood"}, {"value", 3}}},
      {"setGoalLine", {{"key", "short-1"}, {"text", "x"}}},
      {"setAssessment", {{"key", "healthy-1"}, {"value", 5}}},
      {"setStyle", {{"key", "earlyBird"}, {"value", 5}}},
      {"setPersonality", {{"key", "open-1"}, {"value", 5}}},
      {"addGoalFromDraft", {{"draft", goalDraft("money")}}},
      {"updateGoal", {{"id", nope}, {"fields", {{"name", "x"}}}}},
      {"setGoalState", {{"id", nope}, {"state", "done"}}},
      {"setGoalState", {{"id", g}, {"state", "active"}}},
      {"removeGoal", {{"id", nope}}},
      {"reorderGoals", {{"scorecardId", "money"}, {"ids", Json::array()}}},
      {"setGoalHelps", {{"id", nope}, {"ids", Json::array()}}},
      {"setGoalSupports", {{"id", nope}, {"link", nullptr}}},
      {"addMeasure", {{"goalId", g}, {"fields", measureDraft()}}},
      {"updateMeasure", {{"id", nope}, {"fields", Json::object()}}},
      {"removeMeasure", {{"id", nope}}},
      {"checkIn", {{"measureId", m}, {"value", 1}}},
      {"removeCheckIn", {{"id", nope}}},
      {"addAction", {{"goalId", g}, {"fields", {{"text", "x"}, {"kind", "task"}}}}},
      {"updateAction", {{"id", nope}, {"fields", Json::object()}}},
      {"toggleActionDone", {{"id", nope}}},
      {"removeAction", {{"id", nope}}},
      {"addMeDo", {{"fields", {{"item", "x"}}}}},
      {"updateMeDo", {{"id", nope}, {"fields", Json::object()}}},
      {"toggleMeDo", {{"id", nope}}},
      {"removeMeDo", {{"id", nope}}},
      {"addJournal", {{"fields", {{"text", "x"}}}}},
      {"updateJournal", {{"id", nope}, {"fields", Json::object()}}},
      {"removeJournal", {{"id", nope}}},
      {"addList", Json::object()},
      {"updateList", {{"id", nope}, {"fields", Json::object()}}},
      {"removeList", {{"id", nope}}},
      {"addMotivation", {{"fields", {{"kind", "note"}, {"text", "x"}}}}},
      {"removeMotivation", {{"id", nope}}},
      {"applyChange", {{"change", noneChange()}}},
      {"applyChange", {{"change", moveDateChange(nope, "2030-01-01")}}},
      {"decideProposal", {{"id", nope}}},
      {"settleProposal", {{"id", nope}, {"added", 1}, {"of", 2}}},
      {"approveAllProposals", Json::object()},
      {"completeReview", {{"week", "2025-03-03"}}},
      {"addPoints", {{"reason", "x"}, {"amount", 0}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name + (" " + row.args.dump()));
    plan = base;
    // The clock is reset for each row, so every row stamps the same time and rows cannot feed each
    // other.
    clock::setNowOverride(at);
    dispatch(row.name, row.args);
    // The stamp lands even when the action found nothing to change.
    EXPECT_EQ(plan.updatedAt, at);
    std::vector<std::string> kept;
    for (const auto& p : plan.proposals) kept.push_back(p.id);
    EXPECT_EQ(kept, (std::vector<std::string>{"decided-56", "decided-lately", "waiting-now"}));
  }

  plan = base;
  // Raising proposals neither stamps nor prunes: updatedAt keeps base's value, and the five stored
  // proposals remain beside the new one.
  dispatch("raiseProposals", {{"list", Json::array({proposal("new", "", {})})}});
  EXPECT_EQ(plan.updatedAt, base.updatedAt);
  EXPECT_EQ(plan.proposals.size(), base.proposals.size() + 1);
}

// Decided now, the proposal is exactly 56 days old at the first addPoints and stays.
TEST_F(Stamping, ADecidedProposalGoesAtTheFirstStampedChangeAfter56Days) {
  act("decideProposal", {{"id", "p"}});
  later(56 * kDay);
  act("addPoints", {{"reason", "x"}, {"amount", 1}});
  EXPECT_EQ(plan.proposals.size(), 1u) << "exactly 56 days old stays";
  later(57 * kDay);
  // Raising is not a stamped change, so the now-old proposal survives it.
  act("raiseProposals", {{"list", Json::array()}});
  EXPECT_EQ(plan.proposals.size(), 1u);
  // The next stamped action prunes it, and the prune itself shows up as a changed "proposals"
  // field.
  auto out = dispatch("addPoints", {{"reason", "x"}, {"amount", 1}});
  EXPECT_TRUE(plan.proposals.empty());
  EXPECT_EQ(out.changed, (Fields{"points", "proposals", "updatedAt"}));
}

// Rows with an empty set leave the stored plan as it was apart from updatedAt. Rows that touch a
// goal with records also list every record list that lost or changed an entry, as removeGoal
// shows.
TEST_F(Stamping, TheChangedFieldsAreExactlyTheFieldsThatChanged) {
  Json withStep = goalDraft("money");
  withStep["firstAction"] = "Open an account";
  struct Row {
    const char* name;
    Json args;
    Fields changed;  // besides updatedAt, which every row but raising adds
  };
  const Row rows[] = {
      {"setProfile", {{"fields", {{"name", "Ada"}}}}, {"profile"}},
      {"setSettings", {{"fields", {{"theme", "dark"}}}}, {"settings"}},
      {"setScorecard", {{"id", "money"}, {"fields", {{"name", "Cash"}}}}, {"scorecards"}},
      {"setScorecard", {{"id", "money"}, {"fields", {{"name", "Money and Me"}}}}, {}},
      {"markScorecardSetUp", {{"id", "people"}}, {"profile"}},
      {"completeOnboarding", Json::object(), {"profile"}},
      {"setReflection", {{"key", "r-01"}, {"value", "Family"}}, {"reflection"}},
      {"setGoalLine", {{"key", "short-1"}, {"text", "Sleep"}}, {"goalLines"}},
      {"setAssessment", {{"key", "healthy-1"}, {"value", 5}}, {"assessment"}},
      {"setStyle", {{"key", "earlyBird"}, {"value", 5}}, {"style"}},
      {"setPersonality", {{"key", "open-1"}, {"value", 5}}, {"personality"}},
      {"addGoalFromDraft", {{"draft", goalDraft("money")}}, {"goals", "measures"}},
      {"addGoalFromDraft", {{"draft", withStep}}, {"goals", "measures", "actions"}},
      {"updateGoal", {{"id", g}, {"fields", {{"why", "Sleep"}}}}, {"goals"}},
      {"updateGoal", {{"id", g}, {"fields", {{"why", "Energy"}}}}, {}},
      {"setGoalState", {{"id", g}, {"state", "later"}}, {"goals", "proposals"}},
      {"removeGoal",
       {{"id", g}},
       {"goals", "measures", "checkIns", "actions", "meDos", "journal", "proposals"}},
      {"removeGoal", {{"id", "nope"}}, {}},
      {"reorderGoals", {{"scorecardId", "healthy"}, {"ids", {"x", g}}}, {"goals"}},
      {"reorderGoals", {{"scorecardId", "healthy"}, {"ids", Json::array({g})}}, {}},
      {"setGoalHelps", {{"id", g}, {"ids", {"nope", g}}}, {}},
      {"setGoalSupports", {{"id", g}, {"link", nullptr}}, {}},
      {"setGoalSupports",
       {{"id", g}, {"link", {{"weId", "w"}, {"goalId", "x"}, {"weName", "Us"}, {"goalName", "Y"}}}},
       {"goals"}},
      {"addMeasure", {{"goalId", g}, {"fields", measureDraft()}}, {"measures"}},
      {"updateMeasure", {{"id", m}, {"fields", {{"target", 6}}}}, {"measures"}},
      {"updateMeasure", {{"id", m}, {"fields", {{"target", 5}}}}, {}},
      {"removeMeasure", {{"id", m}}, {"measures", "checkIns"}},
      {"checkIn", {{"measureId", m}, {"value", 1}}, {"checkIns", "points"}},
      {"removeCheckIn", {{"id", c}}, {"checkIns", "points"}},
      {"addAction", {{"goalId", g}, {"fields", {{"text", "x"}, {"kind", "task"}}}}, {"actions"}},
      {"updateAction", {{"id", a}, {"fields", {{"note", "x"}}}}, {"actions"}},
      {"toggleActionDone", {{"id", a}}, {"actions"}},
      {"removeAction", {{"id", a}}, {"actions"}},
      {"addMeDo", {{"fields", {{"item", "x"}}}}, {"meDos"}},
      {"updateMeDo", {{"id", d}, {"fields", {{"item", "y"}}}}, {"meDos"}},
      {"toggleMeDo", {{"id", d}}, {"meDos", "points"}},
      {"removeMeDo", {{"id", d}}, {"meDos"}},
      {"addJournal", {{"fields", {{"text", "x"}}}}, {"journal"}},
      {"updateJournal", {{"id", j}, {"fields", {{"text", "y"}}}}, {"journal"}},
      {"removeJournal", {{"id", j}}, {"journal"}},
      {"addList", Json::object(), {"lists"}},
      {"updateList", {{"id", l}, {"fields", {{"name", "y"}}}}, {"lists"}},
      {"removeList", {{"id", l}}, {"lists"}},
      {"addMotivation", {{"fields", {{"kind", "note"}, {"text", "x"}}}}, {"motivation"}},
      {"removeMotivation", {{"id", mo}}, {"motivation"}},
      {"applyChange", {{"change", moveDateChange(g, "2026-01-01")}}, {"goals"}},
      {"applyChange", {{"change", moveDateChange(g, "2025-01-01")}}, {}},
      {"decideProposal", {{"id", "p"}, {"option", "o1"}}, {"goals", "proposals"}},
      {"decideProposal", {{"id", "nope"}}, {}},
      {"settleProposal", {{"id", "p"}, {"added", 1}, {"of", 2}}, {"proposals"}},
      {"approveAllProposals", Json::object(), {"goals", "proposals"}},
      {"completeReview", {{"week", "2025-03-03"}}, {"reviewsDone", "points"}},
      {"addPoints", {{"reason", "x"}, {"amount", 1}}, {"points"}},
      {"raiseProposals", {{"list", Json::array({proposal("new", "", {})})}}, {"proposals"}},
      {"raiseProposals", {{"list", Json::array()}}, {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name + (" " + row.args.dump()));
    plan = base;
    // Moving the clock on a day makes the new stamp differ from base's, so updatedAt appears in
    // the real difference computed below.
    later(kDay);
    Json before = json();
    auto out = dispatch(row.name, row.args);
    Fields expected = row.changed;
    // Raising is the one action that does not stamp.
    if (std::string(row.name) != "raiseProposals") expected.insert("updatedAt");
    EXPECT_EQ(out.changed, expected);
    Json after = json();
    // Compares the reported set with a real difference of the stored form, so reporting too many
    // or too few fields fails.
    EXPECT_EQ(differingFields(before, after), expected);
    // Every changed list comes with the stretch that rebuilds it; nothing else does.
    for (const auto& [name, splice] : out.splices) {
      SCOPED_TRACE(name);
      EXPECT_EQ(out.changed.count(name), 1u);
      EXPECT_EQ(applySplice(before[name], splice), after[name]);
    }
    // Only these record lists travel as splices. Since count is 0 or 1, the check fails both for a
    // record list without a splice and for any other field with one.
    const Fields recordLists = {"goals",   "measures", "checkIns",   "actions",   "meDos",
                                "journal", "lists",    "motivation", "proposals", "points"};
    for (const auto& name : out.changed) {
      EXPECT_EQ(out.splices.count(name), recordLists.count(name)) << name;
    }
  }
}

TEST_F(Stamping, TheDoorHandsBackTheChangedFieldsAsTheyNowAre) {
  // The renamed plan is put into the session behind the API, so the dispatches below start from
  // this test's plan.
  act("setScorecard", {{"id", "money"}, {"fields", {{"name", "Cash"}}}});
  Json put = Json::parse(api::call("plan.put", Json{{"plan", json()}}.dump()));
  ASSERT_EQ(put["ok"], true) << put.dump();
  later(kDay);
  auto dispatchThroughDoor = [](const Json& request) {
    return Json::parse(api::call("plan.dispatch", request.dump()));
  };

  // Renaming back to the fixture's name makes "scorecards" differ from what was put.
  Json answer =
      dispatchThroughDoor({{"name", "setScorecard"},
                           {"args", {{"id", "money"}, {"fields", {{"name", "Money and Me"}}}}}});
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  EXPECT_EQ(answer["value"]["result"], nullptr);
  EXPECT_EQ(answer["value"]["changed"], Json::array({"scorecards", "updatedAt"}));
  // A field the plan no longer has comes back as null, so the mirror drops it.
  EXPECT_EQ(answer["value"]["fields"], (Json{{"scorecards", nullptr}, {"updatedAt", kNow + kDay}}));
  // Scorecards are not a record list, so no stretch is sent for them.
  EXPECT_EQ(answer["value"]["lists"], Json::object());
  EXPECT_FALSE(answer["value"].contains("open"));

  Json before = Json::parse(api::call("plan.get", "{}"))["value"];
  answer = dispatchThroughDoor({{"name", "checkIn"}, {"args", {{"measureId", m}, {"value", 2}}}});
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  Json now = Json::parse(api::call("plan.get", "{}"))["value"];
  // The result is the new check-in as the plan now stores it, the last in the list.
  EXPECT_EQ(answer["value"]["result"], now["checkIns"].back());
  // checkIns and points arrive as stretches, so only updatedAt is left as a whole field.
  EXPECT_EQ(answer["value"]["fields"], (Json{{"updatedAt", now["updatedAt"]}}));
  // Lists come back as the stretch that changed: here one new record at the end of each.
  const Json& lists = answer["value"]["lists"];
  // A stretch from 1 to 1 replaces nothing and inserts one record at index 1, the end of the
  // single check-in the session held before. For points, index 2 follows the two points already
  // there.
  EXPECT_EQ(
      lists,
      (Json{{"checkIns", {{"from", 1}, {"to", 1}, {"items", Json::array({now["checkIns"][1]})}}},
            {"points", {{"from", 2}, {"to", 2}, {"items", Json::array({now["points"][2]})}}}}));
  for (const char* list : {"checkIns", "points"}) {
    EXPECT_EQ(applySplice(before[list], lists[list]), now[list]) << list;
  }

  // Refusals come back as errors and leave the session's plan as it was.
  struct Row {
    const char* name;
    Json request;
    const char* error;
  };
  const Row rows[] = {
      {"unknown action", {{"name", "fly"}}, "There is no plan action called fly."},
      {"no name", {{"args", Json::object()}}, "The argument \"name\" is missing."},
      {"arguments not a record",
       {{"name", "addList"}, {"args", {1, 2}}},
       "The arguments of a plan action must be a record."},
      {"missing id", {{"name", "removeGoal"}}, "The argument \"id\" is missing."},
      {"id not text",
       {{"name", "toggleMeDo"}, {"args", {{"id", 4}}}},
       "The argument \"id\" must be text."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Moving the clock means any stamp made by a refused request would change updatedAt and fail
    // the comparison with now.
    later(2 * kDay);
    answer = dispatchThroughDoor(row.request);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], row.error);
    EXPECT_EQ(Json::parse(api::call("plan.get", "{}"))["value"], now);
  }
}

}  // namespace
}  // namespace tovrika::plan
