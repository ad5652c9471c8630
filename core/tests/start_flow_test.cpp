/*
 * Drives the Getting Started flow through the string-named door calls, the same way the page
 * drives it. Plan edits go through plan.dispatch, and flow calls carry the key of the run they act
 * on. The fixture pins today and puts a fresh plan before each test, then clears the pin
 * afterwards. A run is opened with start.flow and then moved with start.continue, start.pick,
 * start.reorder and start.finish, while start.view shows its current state. answerOf is used where
 * a call is expected to fail, because its answer carries the ok flag.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "door_calls.h"

// Getting Started's runs, driven through the door as the page drives them.
namespace tovrika::api {
namespace {

using testing_support::answerOf;
using testing_support::valueOf;
using Json = nlohmann::json;

class StartFlow : public ::testing::Test {
 protected:
  // Today is pinned so date-dependent answers match on every run, and a fresh plan.new is put so
  // no test sees another test's edits.
  void SetUp() override {
    valueOf("dates.setTodayOverride", {{"date", "2025-03-04"}});
    valueOf("plan.put", {{"plan", valueOf("plan.new")}});
  }
  // A null date clears the override, so the pinned day does not carry into other suites in the
  // same binary.
  void TearDown() override { valueOf("dates.setTodayOverride", {{"date", nullptr}}); }

  // Changes the plan as the page does, by naming an action; the dispatch's value is ignored.
  static void act(const char* name, const Json& args) {
    valueOf("plan.dispatch", {{"name", name}, {"args", args}});
  }
  // A new plan made at a given moment: runs are remembered per plan by that moment.
  static void newPlanAt(double createdAt) {
    Json plan = valueOf("plan.new");
    // Each plan gets its own moment, so a run remembered for one plan does not reopen on the next.
    plan["profile"]["createdAt"] = createdAt;
    valueOf("plan.put", {{"plan", plan}});
  }
  // Called again on the same plan, this resumes the remembered run instead of starting over, as
  // the resume test checks.
  static Json firstRun() { return valueOf("start.flow", {{"firstRun", true}}); }
  static Json view(const Json& flow) { return valueOf("start.view", {{"key", flow["key"]}}); }
  // args is taken by value and given the run's key, so every start.* method addresses the run that
  // flow came from.
  static Json call(const char* method, const Json& flow, Json args = Json::object()) {
    args["key"] = flow["key"];
    return valueOf(method, args);
  }
  // Puts a library goal straight into the plan, active by default, so a scorecard can be filled
  // before a flow opens.
  static void addLibraryGoal(const char* id, const char* state = "active") {
    act("addGoalFromDraft",
        {{"draft", valueOf("goals.libraryDraft", {{"id", id}})}, {"options", {{"state", state}}}});
  }
};

TEST_F(StartFlow, AFirstRunWalksItsFiveStepsAndGivesTheKeptGoalsInOrder) {
  Json flow = firstRun();
  EXPECT_EQ(flow["step"], "reflection");
  // The fourth of the five steps, index 3, is borrowing goals.
  EXPECT_EQ(flow["steps"][3], (Json{{"id", "borrow"}, {"name", "Borrow goals"}}));
  EXPECT_EQ(flow["exitLabel"], "Back to Home");
  EXPECT_FALSE(flow["showChip"]);

  // Spaces are no name: Continue stops there and says where to put the focus.
  act("setProfile", {{"fields", {{"name", "   "}}}});
  // Continue answers the id of the field to focus when it refuses, and null once it moves on.
  EXPECT_EQ(call("start.continue", flow), "start-name");
  EXPECT_TRUE(view(flow)["nameError"]);
  EXPECT_EQ(view(flow)["step"], "reflection");

  act("setProfile", {{"fields", {{"name", "Sam"}}}});
  EXPECT_EQ(call("start.continue", flow), nullptr);
  Json knowme = view(flow);
  EXPECT_EQ(knowme["step"], "knowme");
  EXPECT_TRUE(knowme["skip"]);
  EXPECT_EQ(knowme["subtitle"],
            "Ten quick statements about Healthy Me, then three about your style. Go with your "
            "first feeling. There are no wrong answers.");
  // Knowme may be skipped with no answers, so two continues pass it and the step after it to reach
  // borrow.
  call("start.continue", flow);
  call("start.continue", flow);

  // With no answers, "Borrow goals" opens the first person and suggests the second.
  Json borrow = view(flow);
  ASSERT_EQ(borrow["step"], "borrow");
  EXPECT_EQ(borrow["borrow"]["open"]["heading"], "Marisol's six goals");
  EXPECT_TRUE(borrow["borrow"]["people"][1]["suggested"]);
  EXPECT_EQ(borrow["status"], (Json{{"text", "0 kept"}, {"tick", false}}));

  // Continuing with nothing kept stays on borrow, and the status text becomes the reason.
  call("start.continue", flow);
  EXPECT_EQ(view(flow)["status"]["text"], "Keep at least one goal to continue.");
  EXPECT_EQ(view(flow)["step"], "borrow");

  // A goal two people share is kept once and counts for both.
  call("start.pick", flow, {{"pickKey", "h-drink-water"}, {"kept", true}});
  call("start.pick", flow, {{"pickKey", "h-bed-on-time"}, {"kept", true}, {"rating", 5}});
  // A rating without kept does not keep the goal, so the count stays at the two kept above.
  call("start.pick", flow, {{"pickKey", "h-quiet-minutes"}, {"rating", 5}});
  borrow = view(flow);
  EXPECT_EQ(borrow["status"], (Json{{"text", "2 kept"}, {"tick", true}}));
  // The second person's card counts only their own goals among the kept ones, here one.
  EXPECT_EQ(borrow["borrow"]["people"][1]["kept"], "1 kept");
  EXPECT_EQ(borrow["borrow"]["people"][1]["description"],
            "Devon spends most of the day at a desk and wants to feel strong and get outside "
            "again. Suggested next. 1 kept.");

  call("start.continue", flow);
  Json rank = view(flow);
  ASSERT_EQ(rank["step"], "rank");
  EXPECT_EQ(rank["nextLabel"], "Start my plan");
  EXPECT_EQ(rank["subtitle"],
            "Put what matters most first. Your top six become active goals, and the rest wait "
            "in Later.");
  EXPECT_EQ(rank["status"]["text"], "2 active");
  // No notice and no Later split, because two kept goals fit under the six that become active.
  EXPECT_EQ(rank["rank"]["notice"], nullptr);
  EXPECT_EQ(rank["rank"]["laterFrom"], nullptr);
  // Rated 5 before the unrated one.
  EXPECT_EQ(rank["rank"]["rows"][0]["key"], "h-bed-on-time");
  EXPECT_EQ(rank["rank"]["rows"][0]["rank"], 1);
  EXPECT_EQ(rank["rank"]["note"],
            "All 2 become active. Rank 1 counts the most in your Healthy Me score, and you can "
            "change the order any time.");

  // Reorder takes the whole key list in its new order, and finish follows that order.
  call("start.reorder", flow, {{"keys", {"h-drink-water", "h-bed-on-time"}}});
  call("start.setWhy", flow, {{"pickKey", "h-drink-water"}, {"why", "Fewer headaches"}});
  // Finish answers one entry per kept goal in rank order, each with its draft and state.
  Json goals = call("start.finish", flow);
  ASSERT_EQ(goals.size(), 2u);
  EXPECT_EQ(goals[0]["draft"]["libraryId"], "h-drink-water");
  EXPECT_EQ(goals[0]["draft"]["why"], "Fewer headaches");
  EXPECT_EQ(goals[0]["state"], "active");
  EXPECT_EQ(goals[1]["draft"]["libraryId"], "h-bed-on-time");
  // Finished runs are forgotten.
  EXPECT_FALSE(answerOf("start.view", {{"key", flow["key"]}})["ok"]);
}

TEST_F(StartFlow, AFirstRunOpensWhereThePersonLeftOffAndResumesFromMemory) {
  struct Row {
    int line;
    const char* name;
    std::vector<const char*> answered;
    const char* step;
  } rows[] = {
      {__LINE__, "", {}, "reflection"},
      {__LINE__, "Sam", {}, "knowme"},
      {__LINE__, "Sam", {"s-h-01", "s-h-02"}, "borrow"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // Each row gets its own plan: an empty name opens reflection, a name alone opens knowme, and
    // some answers open borrow.
    newPlanAt(1000 + row.line);
    act("setProfile", {{"fields", {{"name", row.name}}}});
    for (const char* id : row.answered) act("setAssessment", {{"key", id}, {"value", 5}});
    EXPECT_EQ(firstRun()["step"], row.step);
  }

  // Left on "Choose and rank" and opened again: the same step and the same order.
  Json flow = firstRun();
  call("start.pick", flow, {{"pickKey", "h-drink-water"}, {"kept", true}});
  call("start.pick", flow, {{"pickKey", "h-bed-on-time"}, {"kept", true}});
  call("start.continue", flow);
  call("start.reorder", flow, {{"keys", {"h-bed-on-time", "h-drink-water"}}});
  // Opening again hands back the same run, so the step and the reordered rows survive.
  Json again = firstRun();
  EXPECT_EQ(again["step"], "rank");
  EXPECT_EQ(again["rank"]["rows"][0]["key"], "h-bed-on-time");
  // A new plan starts afresh.
  newPlanAt(2000);
  EXPECT_EQ(firstRun()["step"], "reflection");
}

// Six active money goals fill that scorecard before the flow opens for it.
TEST_F(StartFlow, SettingUpAFullScorecardSendsEveryKeptGoalToLater) {
  for (const char* id : {"m-track-spending", "m-simple-budget", "m-save-every-week",
                         "m-eating-out-limit", "m-trim-subscriptions", "m-pause-before-buying"}) {
    addLibraryGoal(id);
  }
  Json flow = valueOf("start.flow", {{"scorecardId", "money"}});
  // A flow opened for one scorecard starts at knowme and exits back to the hub with the chip
  // shown.
  EXPECT_EQ(flow["step"], "knowme");
  EXPECT_EQ(flow["exitLabel"], "Back to Getting Started");
  EXPECT_TRUE(flow["showChip"]);
  call("start.continue", flow);
  call("start.pick", flow, {{"pickKey", "m-rainy-day-fund"}, {"kept", true}});
  call("start.pick", flow, {{"pickKey", "m-pay-down-a-debt"}, {"kept", true}});
  call("start.continue", flow);
  Json rank = view(flow);
  EXPECT_EQ(rank["nextLabel"], "Finish setting up Money and Me");
  EXPECT_EQ(rank["subtitle"],
            "Put what matters most first. These goals wait in Later until you make room.");
  EXPECT_EQ(rank["status"]["text"], "0 active, 2 in Later");
  EXPECT_EQ(rank["rank"]["notice"],
            (Json{{"bold", "Money and Me already has 6 active goals."},
                  {"rest", "It is full for now, so these wait in Later until you make room."}}));
  // laterFrom 0 means every row from the first goes to Later.
  EXPECT_EQ(rank["rank"]["laterFrom"], 0);
  EXPECT_FALSE(rank["rank"]["rows"][0].contains("target"));
  for (const Json& goal : call("start.finish", flow)) EXPECT_EQ(goal["state"], "later");
}

// Four goals are already active, leaving 6 - 4 = 2 places for the four kept here.
TEST_F(StartFlow, TwoFreePlacesRankAfterTheGoalsThereAlready) {
  for (const char* id : {"h-drink-water", "h-bed-on-time", "h-strength-twice", "h-time-outdoors"}) {
    addLibraryGoal(id);
  }
  Json flow = valueOf("start.flow", {{"scorecardId", "healthy"}});
  call("start.continue", flow);
  for (const char* id :
       {"h-quiet-minutes", "h-evening-screens", "h-phone-free-mornings", "h-three-good-things"}) {
    call("start.pick", flow, {{"pickKey", id}, {"kept", true}});
  }
  call("start.continue", flow);
  Json rank = view(flow)["rank"];
  EXPECT_EQ(rank["notice"]["rest"], "The top 2 here become active too, ranked after them.");
  EXPECT_EQ(rank["laterFrom"], 2);
  // The two that fit rank 5 and 6, after the four already active; the third gets no rank and waits
  // in Later.
  EXPECT_EQ(rank["rows"][0]["rank"], 5);
  EXPECT_EQ(rank["rows"][1]["rank"], 6);
  EXPECT_EQ(rank["rows"][2]["rank"], nullptr);
  EXPECT_EQ(view(flow)["status"]["text"], "2 active, 2 in Later");
}

TEST_F(StartFlow, AGoalLineTurnedIntoAGoalFollowsItsLine) {
  act("setProfile", {{"fields", {{"name", "Sam"}}}});
  act("setAssessment", {{"key", "s-h-01"}, {"value", 5}});
  // short-1 is a goal line the person wrote; borrow lists it with words for its term and no card
  // until it is turned.
  act("setGoalLine", {{"key", "short-1"}, {"text", "Walk 30 minutes, 4 days a week"}});
  Json flow = firstRun();
  ASSERT_EQ(flow["step"], "borrow");
  Json line = flow["borrow"]["lines"][0];
  EXPECT_EQ(line["termWords"], "In the next few months");
  EXPECT_EQ(line["card"], nullptr);

  call("start.turnLine", flow, {{"lineId", "short-1"}});
  Json card = view(flow)["borrow"]["lines"][0]["card"];
  ASSERT_TRUE(card.is_object());
  EXPECT_FALSE(card["kept"]);
  // A goal turned from a line is picked by its line id with the own: prefix.
  call("start.pick", flow, {{"pickKey", "own:short-1"}, {"kept", true}});
  EXPECT_EQ(view(flow)["status"]["text"], "1 kept");

  // Edited afterwards, the line drops its goal from the kept ones and shows again.
  act("setGoalLine", {{"key", "short-1"}, {"text", "Walk 40 minutes, 4 days a week"}});
  Json again = view(flow);
  EXPECT_EQ(again["status"]["text"], "0 kept");
  EXPECT_EQ(again["borrow"]["lines"][0]["card"], nullptr);
  // Turning the edited line again makes a new card that starts out not kept.
  call("start.turnLine", flow, {{"lineId", "short-1"}});
  EXPECT_FALSE(view(flow)["borrow"]["lines"][0]["card"]["kept"]);
}

TEST_F(StartFlow, TargetsAreKeptOnlyWhenTheMeasureCanTakeThem) {
  act("setProfile", {{"fields", {{"name", "Sam"}}}});
  act("setAssessment", {{"key", "s-h-01"}, {"value", 5}});
  Json flow = firstRun();
  // Moving four days a week: a count of days, so the stepper stops at 7.
  call("start.pick", flow, {{"pickKey", "h-move-4-days"}, {"kept", true}});
  call("start.continue", flow);
  Json target = view(flow)["rank"]["rows"][0]["target"];
  // The target shows as a whole-number stepper capped at 7, the days in a week.
  EXPECT_EQ(target["kind"], "stepper");
  EXPECT_EQ(target["max"], 7);
  EXPECT_EQ(target["step"], 1);

  // A zero target is refused with a message, and nothing is written.
  Json zero = call("start.setTarget", flow, {{"pickKey", "h-move-4-days"}, {"target", 0}});
  EXPECT_FALSE(zero["written"]);
  EXPECT_EQ(zero["message"].get<std::string>().rfind(
                "My target needs to be more than 0. Your plan keeps \"", 0),
            0u);
  Json five = call("start.setTarget", flow, {{"pickKey", "h-move-4-days"}, {"target", 5}});
  EXPECT_TRUE(five["written"]);
  Json goals = call("start.finish", flow);
  // The accepted target reaches the finished goal's first measure.
  EXPECT_EQ(goals[0]["draft"]["measures"][0]["target"], 5);
}

TEST_F(StartFlow, RefusesWhatItCannotDo) {
  Json flow = firstRun();
  struct Row {
    int line;
    const char* method;
    Json args;
  } rows[] = {
      {__LINE__, "start.pick", {{"pickKey", "no-such-goal"}, {"kept", true}}},
      {__LINE__, "start.pick", {{"pickKey", "h-drink-water"}, {"rating", 6}}},
      {__LINE__, "start.jump", {{"step", "nowhere"}}},
      {__LINE__, "start.openPerson", {{"personId", "persona-m-1"}}},
      {__LINE__, "start.setWhy", {{"pickKey", "h-drink-water"}, {"why", "x"}}},
      {__LINE__, "start.turnLine", {{"lineId", "short-1"}}},
  };
  // Each row is a call the open run must refuse; rows is not const because the key is added to
  // each one.
  for (auto& row : rows) {
    SCOPED_TRACE(row.line);
    row.args["key"] = flow["key"];
    EXPECT_FALSE(answerOf(row.method, row.args)["ok"]);
  }
  // work is not one of the four scorecard ids, so no flow opens.
  EXPECT_FALSE(answerOf("start.flow", {{"scorecardId", "work"}})["ok"]);
  EXPECT_FALSE(answerOf("start.view", {{"key", "not-a-run"}})["ok"]);
}

}  // namespace
}  // namespace tovrika::api
