/*
 * Exercises the proposal actions and the actions around them: applyChange, decideProposal,
 * raiseProposals, settleProposal, approveAllProposals, completeReview and addPoints, plus one
 * round trip through the api door. The fixture builds a plan with an active goal and a waiting
 * goal, each with a measure, plus one open and one done Me Do, and keeps a copy in base. Table
 * tests reset plan to base for every row, dispatch one action, and compare its value, its set of
 * changed field names and, where a row has one, a check on the resulting plan. The fixture clock
 * is moved with later, so stamps such as decidedAt and updatedAt can be told apart from kNow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "actions_fixture.h"
#include "api/door.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using Fields = std::set<std::string>;

// An active goal with a way to know, a goal waiting for later with one, a Me Do still to do
// and one done.
class ProposalActions : public ActionsTest {
 protected:
  // Order matters: the goals must exist before measureOf can look them up, and base is copied last
  // so that it also holds the toggled Me Do.
  void SetUp() override {
    ActionsTest::SetUp();
    active = addGoal("healthy");
    activeMeasure = measureOf(active);
    waiting = addGoal("healthy", {{"state", "later"}}, "Sleep");
    waitingMeasure = measureOf(waiting);
    act("addMeDo", {{"fields", {{"item", "call mom"}}}});
    // The new Me Do's id comes back in the action's result and is needed to toggle that Me Do
    // done.
    std::string done = act("addMeDo", {{"fields", {{"item", "Water plants"}}}})["id"];
    act("toggleMeDo", {{"id", done}});
    base = plan;
  }

  const Goal& goal(const std::string& id) const { return *findGoal(id); }
  const Goal* findGoal(const std::string& id) const {
    for (const auto& g : plan.goals) {
      if (g.id == id) return &g;
    }
    return nullptr;
  }
  // Searches the serialized plan, so the tests check what the JSON carries; an id that is not
  // found gives a null Json.
  Json proposalJson(const std::string& id) const {
    const Json all = json();
    for (const auto& p : all["proposals"]) {
      if (p["id"] == id) return p;
    }
    return nullptr;
  }

  std::string active, activeMeasure, waiting, waitingMeasure;
  Plan base;
};

TEST_F(ProposalActions, ApplyChangeCarriesOutWhatStillFitsAndRefusesTheRest) {
  const std::string end = base.goals[0].endDate;  // 2025-05-28
  ASSERT_EQ(end, "2025-05-28");
  Json habit = {
      {"type", "addAction"}, {"goalId", active}, {"text", " Stretch "}, {"kind", "habit"}};
  Json meDoForGoal = addMeDoChange("Buy shoes");
  meDoForGoal["goalId"] = active;
  meDoForGoal["priority"] = 7.5;
  meDoForGoal["motivation"] = "Comfort";
  Json meDoForLater = addMeDoChange("Buy a lamp");
  meDoForLater["goalId"] = waiting;
  Json newGoal = {{"type", "addGoal"}, {"draft", goalDraft("money", "Save")}};

  // One case: the change to apply, whether the action reports it applied, the fields it must list
  // besides updatedAt, and an optional check on the plan afterwards.
  struct Row {
    int line;
    Json change;
    bool applied;
    Fields changed;  // besides updatedAt
    std::function<void(const Plan&)> check = nullptr;
  };
  const std::string activeId = active;
  // These cases are refused: anything aimed at the waiting goal or its measure, unknown ids, a
  // move to the current end date or before it, a target of 5 for the active measure, and a Me Do
  // that repeats the open "call mom" up to case and spaces. A done Me Do does not block a new one
  // with the same text. A batch applies when at least one of its parts does, nested batches
  // included, and an empty batch does not apply. Open and none changes report applied without
  // changing any field.
  const Row rows[] = {
      {__LINE__,
       addActionChange(active),
       true,
       {"actions"},
       [&](const Plan& p) {
         // addActionChange supplies its own text and makes a plain task with no repeat.
         EXPECT_EQ(p.actions.back().text, "Walk at lunch");
         EXPECT_EQ(p.actions.back().kind, "task");
         EXPECT_FALSE(p.actions.back().repeat.has_value());
       }},
      {__LINE__,
       habit,
       true,
       {"actions"},
       [&](const Plan& p) {
         // The given text is trimmed, and kind habit gives a daily repeat.
         EXPECT_EQ(p.actions.back().text, "Stretch");
         EXPECT_EQ(p.actions.back().repeat, "daily");
         EXPECT_EQ(p.actions.back().goalId, activeId);
       }},
      {__LINE__, addActionChange(waiting), false, {}},
      {__LINE__, addActionChange("nope"), false, {}},
      {__LINE__,
       moveDateChange(active, "2025-06-30"),
       true,
       {"goals"},
       [&](const Plan& p) { EXPECT_EQ(p.goals[0].endDate, "2025-06-30"); }},
      {__LINE__, moveDateChange(active, end), false, {}},
      {__LINE__, moveDateChange(active, "2025-05-01"), false, {}},
      {__LINE__, moveDateChange(waiting, "2026-01-01"), false, {}},
      {__LINE__, moveDateChange("nope", "2026-01-01"), false, {}},
      {__LINE__,
       setTargetChange(activeMeasure, 3),
       true,
       {"measures"},
       [&](const Plan& p) { EXPECT_EQ(p.measures[0].target, 3); }},
      {__LINE__,
       setTargetChange(activeMeasure, 0),
       true,
       {"measures"},
       [&](const Plan& p) { EXPECT_EQ(p.measures[0].target, 0); }},
      {__LINE__, setTargetChange(activeMeasure, 5), false, {}},
      {__LINE__, setTargetChange(waitingMeasure, 3), false, {}},
      {__LINE__, setTargetChange("nope", 3), false, {}},
      {__LINE__,
       newGoal,
       true,
       {"goals", "measures"},
       [&](const Plan& p) {
         EXPECT_EQ(p.goals.back().name, "Save");
         EXPECT_EQ(p.goals.back().state, "active");
         // Comparing with base's count shows that adding this goal appended nothing to points.
         EXPECT_EQ(p.points.size(), base.points.size()) << "the plan was started already";
       }},
      {__LINE__, addMeDoChange("Call Mom "), false, {}},
      {__LINE__, addMeDoChange("  WATER plants"), true, {"meDos"}},
      {__LINE__,
       meDoForGoal,
       true,
       {"meDos"},
       [&](const Plan& p) {
         // Read back through toJson: the given priority 7.5 comes out as 8, and goalId and
         // motivation pass through unchanged.
         Json made = toJson(p.meDos.back());
         EXPECT_EQ(made["item"], "Buy shoes");
         EXPECT_EQ(made["goalId"], activeId);
         EXPECT_EQ(made["priority"], 8);
         EXPECT_EQ(made["motivation"], "Comfort");
         EXPECT_EQ(made["scorecards"], Json::array({"people"}));
       }},
      {__LINE__, meDoForLater, false, {}},
      {__LINE__, batch({moveDateChange(active, end), addActionChange(active)}), true, {"actions"}},
      {__LINE__, batch({addActionChange(active), moveDateChange(active, end)}), true, {"actions"}},
      {__LINE__, batch({moveDateChange(active, end), addActionChange(waiting)}), false, {}},
      {__LINE__,
       batch({batch({batch({setTargetChange(activeMeasure, 9)})}), addActionChange(active)}),
       true,
       {"measures", "actions"}},
      // The second Me Do sees the first: the plan of that moment.
      {__LINE__,
       batch({addMeDoChange("Read"), addMeDoChange("read")}),
       true,
       {"meDos"},
       [&](const Plan& p) { EXPECT_EQ(p.meDos.size(), base.meDos.size() + 1); }},
      {__LINE__, batch({}), false, {}},
      {__LINE__, {{"type", "open"}, {"route", "goal." + active}}, true, {}},
      {__LINE__, noneChange(), true, {}},
  };
  // Each row starts from base again, so no row sees the changes of another.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = base;
    auto out = dispatch("applyChange", {{"change", row.change}});
    EXPECT_EQ(out.value, row.applied);
    Fields expected = row.changed;
    // Every row expects updatedAt, refused rows included, so the action stamps the plan whatever
    // the outcome.
    expected.insert("updatedAt");
    EXPECT_EQ(out.changed, expected);
    // For rows that change no field, the whole plan must equal base apart from the new stamp.
    if (row.changed.empty()) {
      Plan same = base;
      same.updatedAt = plan.updatedAt;
      EXPECT_EQ(plan, same);
    }
    if (row.check) row.check(plan);
  }
}

TEST_F(ProposalActions, DecideProposal) {
  const std::string end = base.goals[0].endDate;
  struct Row {
    int line;
    Json options;
    Json asked;  // the option id, or null
    const char* result;
    const char* state;
    Json chosen;  // null: absent
    Json open;    // null: no page to open
  };
  // Approving an option whose change still applies gives approved and records that option.
  // Choosing o2, a move to the current end date, gives stale and dismisses the proposal. No
  // option, an unknown option or an empty option list dismisses it with no chosen id. An open
  // option also returns its route.
  const Row rows[] = {
      {__LINE__, Json::array({option("o1", moveDateChange(active, "2025-07-01"))}), "o1",
       "approved", "approved", "o1", nullptr},
      {__LINE__,
       Json::array({option("o1", noneChange()), option("o2", moveDateChange(active, end))}), "o2",
       "stale", "dismissed", nullptr, nullptr},
      {__LINE__, Json::array({option("o1", moveDateChange(active, "2025-07-01"))}), nullptr,
       "dismissed", "dismissed", nullptr, nullptr},
      {__LINE__, Json::array({option("o1", moveDateChange(active, "2025-07-01"))}), "o9",
       "dismissed", "dismissed", nullptr, nullptr},
      {__LINE__, Json::array(), nullptr, "dismissed", "dismissed", nullptr, nullptr},
      {__LINE__, Json::array({option("o1", {{"type", "open"}, {"route", "goal." + active}})}), "o1",
       "approved", "approved", "o1", "goal." + active},
      {__LINE__, Json::array({option("o1", noneChange())}), "o1", "approved", "approved", "o1",
       nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan = base;
    Json raised = proposal("p1", active, {});
    raised["options"] = row.options;
    // Each row raises its own p1 into a fresh copy of base, then moves the clock on a day so that
    // decidedAt and updatedAt read kNow + kDay.
    act("raiseProposals", {{"list", Json::array({raised})}});
    later(kDay);
    Json args = {{"id", "p1"}};
    // When no option is asked, the argument is left out rather than sent as null.
    if (!row.asked.is_null()) args["option"] = row.asked;
    auto out = dispatch("decideProposal", args);
    EXPECT_EQ(out.value, row.result);
    EXPECT_EQ(out.openRoute.has_value(), !row.open.is_null());
    if (out.openRoute) {
      EXPECT_EQ(Json(*out.openRoute), row.open);
    }
    Json decided = proposalJson("p1");
    EXPECT_EQ(decided["state"], row.state);
    EXPECT_EQ(decided["decidedAt"], kNow + kDay);
    EXPECT_EQ(decided.contains("chosenOptionId"), !row.chosen.is_null());
    if (!row.chosen.is_null()) {
      EXPECT_EQ(decided["chosenOptionId"], row.chosen);
    }
    EXPECT_EQ(plan.updatedAt, kNow + kDay);
    later(0);
  }
}

// A proposal that is already dismissed and an id that is not there both answer none, and both
// leave actions and proposals as they were.
TEST_F(ProposalActions, DecidingAProposalThatIsNotWaitingChangesNothing) {
  act("raiseProposals",
      {{"list", Json::array({proposal("gone", active, {option("o1", addActionChange(active))},
                                      "dismissed")})}});
  Plan before = plan;
  later(kDay);
  for (const char* id : {"gone", "nope"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(act("decideProposal", {{"id", id}, {"option", "o1"}}), "none");
  }
  EXPECT_EQ(plan.actions, before.actions);
  EXPECT_EQ(plan.proposals, before.proposals);
}

TEST_F(ProposalActions, RaiseProposalsPutsNewKeysFirstInTheirOrderWithoutStamping) {
  Json old = proposal("old", active, {}, "dismissed");
  old["decidedAt"] = kNow - 57 * kDay;
  // w and old make up the list before the later call; old is dismissed and dated 57 days back.
  act("raiseProposals", {{"list", {proposal("w", active, {}), old}}});
  later(kDay);
  Json again = proposal("again", active, {});
  again["key"] = "key-old";  // already there, decided long ago
  Json twice = proposal("twice", active, {});
  twice["key"] = "key-b";
  // Expected order is b, w2, a, then the earlier w and old, so new proposals go first in the order
  // given. again is left out because key-old is already present, and twice, which carries key-b,
  // is left out as well. w2 has no goal and is still taken.
  auto out = dispatch("raiseProposals", {{"list",
                                          {proposal("b", active, {}), proposal("w2", "", {}), again,
                                           proposal("a", active, {}), twice}}});
  EXPECT_EQ(out.changed, Fields{"proposals"});
  EXPECT_EQ(idsOf(json()["proposals"]), (std::vector<std::string>{"b", "w2", "a", "w", "old"}));
  EXPECT_EQ(plan.updatedAt, kNow) << "raising is not a change the person made";

  Plan before = plan;
  // An empty list, and a list whose only key is already present, change nothing, not even
  // updatedAt, so changed is empty.
  out = dispatch("raiseProposals", {{"list", Json::array()}});
  EXPECT_TRUE(out.changed.empty());
  out = dispatch("raiseProposals", {{"list", Json::array({again})}});
  EXPECT_TRUE(out.changed.empty());
  EXPECT_EQ(plan, before);
}

TEST_F(ProposalActions, SettleProposalCountsAnApprovalInParts) {
  act("raiseProposals",
      {{"list",
        {proposal("p", active, {option("o1", noneChange()), option("o2", noneChange())}),
         proposal("bare", active, {}), proposal("bare-2", active, {}),
         proposal("whole", active, {option("o1", noneChange())}),
         proposal("no", active, {option("o1", noneChange())}, "dismissed")}}});
  later(kDay);
  // The first settle approves with the first option, o1, and starts a partial count of 2 of 5.
  act("settleProposal", {{"id", "p"}, {"added", 2}, {"of", 5}});
  Json p = proposalJson("p");
  EXPECT_EQ(p["state"], "approved");
  EXPECT_EQ(p["decidedAt"], kNow + kDay);
  EXPECT_EQ(p["chosenOptionId"], "o1");
  EXPECT_EQ(p["partial"], (Json{{"added", 2}, {"of", 5}}));

  later(2 * kDay);
  // Counts add up: 2 + 1 = 3 of 5. The next call gives 3 + 2 = 5, which reaches of, so partial is
  // removed.
  act("settleProposal", {{"id", "p"}, {"added", 1}, {"of", 5}});
  EXPECT_EQ(proposalJson("p")["partial"], (Json{{"added", 3}, {"of", 5}}));
  act("settleProposal", {{"id", "p"}, {"added", 2}, {"of", 5}});
  p = proposalJson("p");
  EXPECT_FALSE(p.contains("partial"));
  EXPECT_EQ(p["decidedAt"], kNow + kDay) << "the decision keeps its first time";
  EXPECT_EQ(p["state"], "approved");

  // A proposal without options is approved with no chosen option, and 1 of 1 finishes at once, so
  // no partial is stored.
  act("settleProposal", {{"id", "bare"}, {"added", 1}, {"of", 1}});
  EXPECT_EQ(proposalJson("bare")["state"], "approved");
  EXPECT_FALSE(proposalJson("bare").contains("chosenOptionId"));
  EXPECT_FALSE(proposalJson("bare").contains("partial"));
  act("settleProposal", {{"id", "whole"}, {"added", 4}, {"of", 4}});
  EXPECT_FALSE(proposalJson("whole").contains("partial"));
  // Counting past the end closes it too.
  act("settleProposal", {{"id", "bare-2"}, {"added", 2}, {"of", 5}});
  act("settleProposal", {{"id", "bare-2"}, {"added", 4}, {"of", 5}});
  EXPECT_FALSE(proposalJson("bare-2").contains("partial"));

  // Approved without parts left, dismissed, or missing: nothing changes but the stamp.
  later(3 * kDay);
  Plan before = plan;
  for (const char* id : {"p", "no", "nope"}) {
    SCOPED_TRACE(id);
    act("settleProposal", {{"id", id}, {"added", 1}, {"of", 2}});
    EXPECT_EQ(plan.proposals, before.proposals);
    EXPECT_EQ(plan.updatedAt, kNow + 3 * kDay);
  }
}

TEST_F(ProposalActions, SettleProposalWithCountsThatMakeNoSenseDoesNothingAtAll) {
  act("raiseProposals",
      {{"list", Json::array({proposal("p", active, {option("o1", noneChange())})})}});
  later(kDay);
  Plan before = plan;
  struct Row {
    int line;
    double added, of;
  };
  // Zero added, negative added, added above of, and a fractional count are each rejected: nothing
  // is stamped and changed stays empty.
  for (const Row& row :
       {Row{__LINE__, 0, 5}, Row{__LINE__, -1, 5}, Row{__LINE__, 3, 2}, Row{__LINE__, 0.5, 2}}) {
    SCOPED_TRACE(row.line);
    auto out = dispatch("settleProposal", {{"id", "p"}, {"added", row.added}, {"of", row.of}});
    EXPECT_TRUE(out.changed.empty());
    EXPECT_EQ(plan, before);
  }
}

TEST_F(ProposalActions, ApproveAllTakesEachWaitingFirstChoiceExceptPagesToOpen) {
  act("raiseProposals",
      {{"list",
        {proposal("opens", active,
                  {option("o1", {{"type", "open"}, {"route", "goal." + active}}),
                   option("o2", addActionChange(active))}),
         proposal("first", "", {option("o1", addMeDoChange("Read")), option("o2", noneChange())}),
         proposal("sees-first", "", {option("o1", addMeDoChange("read "))}),
         proposal("stale", active, {option("o1", moveDateChange(active, "2025-01-01"))}),
         proposal("choiceless", active, {}),
         proposal("decided", active, {option("o1", addActionChange(active))}, "dismissed"),
         proposal("second-is-open", active,
                  {option("o1", addActionChange(active)),
                   option("o2", {{"type", "open"}, {"route", "home"}})})}}});
  // The first option decides. opens stays waiting because its first option only opens a page, and
  // choiceless has nothing to take. first adds the Me Do Read, so sees-first, adding "read " with
  // a trailing space, is dismissed as a repeat. stale moves the end date earlier and is dismissed.
  // second-is-open approves its addAction.
  auto out = dispatch("approveAllProposals");
  EXPECT_FALSE(out.openRoute.has_value());
  struct Row {
    const char* id;
    const char* state;
  };
  for (const Row& row :
       {Row{"opens", "waiting"}, Row{"first", "approved"}, Row{"sees-first", "dismissed"},
        Row{"stale", "dismissed"}, Row{"choiceless", "waiting"}, Row{"decided", "dismissed"},
        Row{"second-is-open", "approved"}}) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(proposalJson(row.id)["state"], row.state);
  }
  EXPECT_EQ(proposalJson("first")["chosenOptionId"], "o1");
  EXPECT_EQ(plan.meDos.back().item, "Read");
  EXPECT_EQ(plan.meDos.size(), base.meDos.size() + 1);
  // One Me Do comes from first and one action from second-is-open; the addAction in opens never
  // runs.
  EXPECT_EQ(plan.actions.size(), base.actions.size() + 1);
}

TEST_F(ProposalActions, CompleteReviewCountsEachWeekOnce) {
  later(kDay);
  act("completeReview", {{"week", "2025-03-03"}});
  later(2 * kDay);
  // A second completion of the same week adds no points and lists only updatedAt as changed.
  auto again = dispatch("completeReview", {{"week", "2025-03-03"}});
  EXPECT_EQ(again.changed, Fields{"updatedAt"});
  EXPECT_EQ(plan.updatedAt, kNow + 2 * kDay) << "stamped in any case";
  act("completeReview", {{"week", "2025-02-24"}});
  EXPECT_EQ(plan.reviewsDone, (List<Text>{"2025-03-03", "2025-02-24"}));
  double review = 0;
  for (const auto& p : plan.points) {
    if (p.reason == "Weekly review") review += p.amount;
  }
  // Two distinct weeks at 10 points each give 20; index 2 is the first review entry, stamped at
  // the time of the first call.
  EXPECT_EQ(review, 20);
  EXPECT_EQ(plan.points[2].amount, 10);
  EXPECT_EQ(plan.points[2].at, kNow + kDay);
}

TEST_F(ProposalActions, AddPointsAppendsAnyReasonAndAmount) {
  later(kDay);
  act("addPoints", {{"reason", "Goal reached"}, {"amount", 50}});
  act("addPoints", {{"reason", "Adjusted"}, {"amount", -5}});
  ASSERT_EQ(plan.points.size(), base.points.size() + 2);
  const PointsEntry& added = plan.points[base.points.size()];
  EXPECT_EQ(added.reason, "Goal reached");
  EXPECT_EQ(added.amount, 50);
  EXPECT_EQ(added.at, kNow + kDay);
  // Entries get generated ids that start with pt, and the total moves by 50 - 5 = 45.
  EXPECT_EQ(added.id.substr(0, 2), "pt");
  EXPECT_EQ(pointsTotal(plan), pointsTotal(base) + 45);
}

TEST_F(ProposalActions, TheDoorAnswersADecisionWithThePageToOpenAndTheChangedFields) {
  act("raiseProposals",
      {{"list", Json::array({proposal("p", active,
                                      {option("o1", {{"type", "open"}, {"route", "review"}})})})}});
  const Json before = json();
  // plan.put loads this JSON as the session plan, so the door calls below act on the same
  // proposals.
  Json put = Json::parse(api::call("plan.put", Json{{"plan", before}}.dump()));
  ASSERT_EQ(put["ok"], true) << put.dump();
  later(kDay);
  Json answer = Json::parse(api::call(
      "plan.dispatch",
      Json{{"name", "decideProposal"}, {"args", {{"id", "p"}, {"option", "o1"}}}}.dump()));
  ASSERT_EQ(answer["ok"], true) << answer.dump();
  const Json& value = answer["value"];
  EXPECT_EQ(value["result"], "approved");
  EXPECT_EQ(value["open"], "review");
  // changed is sent as a list of names; fields carries the new value of each changed scalar field,
  // and lists carries one splice per changed list.
  EXPECT_EQ(value["changed"], Json::array({"proposals", "updatedAt"}));
  Json now = Json::parse(api::call("plan.get", "{}"))["value"];
  EXPECT_EQ(value["fields"], (Json{{"updatedAt", kNow + kDay}}));
  // Applying the splice to the list from before the call must rebuild the list the session now
  // holds.
  EXPECT_EQ(applySplice(before["proposals"], value["lists"]["proposals"]), now["proposals"]);
  EXPECT_EQ(value["lists"]["proposals"]["items"].size(), 1u) << "only the decided one is sent";
  EXPECT_EQ(now["proposals"][0]["state"], "approved");

  answer = Json::parse(
      api::call("plan.dispatch", Json{{"name", "decideProposal"}, {"args", {{"id", "p"}}}}.dump()));
  EXPECT_EQ(answer["value"]["result"], "none");
  EXPECT_FALSE(answer["value"].contains("open"));
}

}  // namespace
}  // namespace tovrika::plan
