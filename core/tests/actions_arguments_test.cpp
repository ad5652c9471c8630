/*
 * A table-driven check that each plan action refuses malformed or out-of-range arguments with one
 * exact sentence and changes nothing. The test builds a plan with a goal, its measure, a Me Do and
 * a raised proposal, then snapshots it. It then moves the clock a day on, so any stray timestamp
 * change would also show. Each row names an action, its arguments and the expected refusal, and
 * runs through the fixture's refusal helper.
 */
#include <gtest/gtest.h>

#include "actions_fixture.h"

namespace tovrika::plan {
namespace {

using namespace actions_fixture;

using ActionArguments = ActionsTest;

TEST_F(ActionArguments, ABadCallIsRefusedWithASentenceAndLeavesThePlanAsItWas) {
  std::string g = addGoal("healthy");
  std::string m = measureOf(g);
  // The Me Do's id is kept so the updateMeDo rows aim at a real record and reach the value checks,
  // rather than a lookup failure.
  std::string d = act("addMeDo", {{"fields", {{"item", "Call"}}}})["id"];
  act("raiseProposals", {{"list", Json::array({proposal("p", g, {option("o1", noneChange())})})}});
  // Taken before the clock moves, so that a refused call which stamped updatedAt or any other time
  // would no longer equal the snapshot.
  const Plan before = plan;
  // Moves the clock a day past kNow, so a time written by a refused action would differ from every
  // time already in the plan.
  later(kDay);

  // A well-typed draft with its measures emptied, to reach the rule that a goal needs a way to
  // know, apart from any type check.
  Json noMeasures = goalDraft("healthy");
  noMeasures["measures"] = Json::array();
  // A proposal with no options and no title. Raised second in a list, it shows that the refusal
  // counts proposals from one.
  Json badProposal = proposal("q", g, {});
  badProposal.erase("title");
  // line holds __LINE__ so SCOPED_TRACE points a failure at its own row.
  struct Row {
    int line;
    const char* name;
    Json args;
    std::string error;
  };
  // Rows run from an unknown action and badly shaped arguments to values of the right type that
  // break the plan's own rules. The same bad value can give different sentences by route: "paused"
  // through setGoalState names the allowed states, but through updateGoal's fields it only fails
  // the completeness check.
  const Row rows[] = {
      {__LINE__, "fly", Json::object(), "There is no plan action called fly."},
      {__LINE__, "removeGoal", Json::array({g}),
       "The arguments of a plan action must be a record."},
      {__LINE__, "removeGoal", Json::object(), "The argument \"id\" is missing."},
      {__LINE__, "removeGoal", {{"id", 7}}, "The argument \"id\" must be text."},
      {__LINE__, "setGoalState", {{"id", g}}, "The argument \"state\" is missing."},
      {__LINE__,
       "setGoalState",
       {{"id", g}, {"state", "paused"}},
       "A goal is \"active\", \"later\" or \"done\", not \"paused\"."},
      {__LINE__,
       "updateGoal",
       {{"id", g}, {"fields", {{"rank", "first"}}}},
       "The goal cannot hold that value for \"rank\"."},
      {__LINE__,
       "updateGoal",
       {{"id", g}, {"fields", "x"}},
       "The argument \"fields\" must be a record."},
      {__LINE__,
       "updateGoal",
       {{"id", g}, {"fields", {{"name", "ok"}, {"state", 3}}}},
       "The goal cannot hold that value for \"state\"."},
      // Values of the right type that the plan checker would refuse on the next read.
      {__LINE__,
       "updateGoal",
       {{"id", g}, {"fields", {{"state", "paused"}}}},
       "This goal is not complete."},
      {__LINE__,
       "updateGoal",
       {{"id", g}, {"fields", {{"endDate", "2025-3-01"}}}},
       "This goal has a bad date."},
      {__LINE__,
       "updateMeasure",
       {{"id", m}, {"fields", {{"period", "month"}}}},
       "This way to know has an unknown period."},
      {__LINE__,
       "updateMeDo",
       {{"id", d}, {"fields", {{"scorecards", {"work"}}}}},
       "This Me Do is not complete."},
      {__LINE__,
       "setSettings",
       {{"fields", {{"theme", "sepia"}}}},
       "The theme is \"system\", \"light\" or \"dark\"."},
      {__LINE__,
       "setProfile",
       {{"fields", {{"photo", "https://example.test/me.png"}}}},
       "The profile photo is not a picture held in the plan."},
      {__LINE__,
       "setProfile",
       {{"fields", {{"scorecardsSetUp", {"work"}}}}},
       "There is no scorecard called work."},
      {__LINE__, "addGoalFromDraft", Json::object(), "The argument \"draft\" is missing."},
      {__LINE__, "addGoalFromDraft", {{"draft", noMeasures}}, "This goal has no way to know."},
      {__LINE__,
       "addGoalFromDraft",
       {{"draft", goalDraft("healthy")}, {"options", {{"state", "soon"}}}},
       "A goal is \"active\", \"later\" or \"done\", not \"soon\"."},
      {__LINE__,
       "addGoalFromDraft",
       {{"draft", goalDraft("healthy")}, {"options", {{"startDate", "tomorrow"}}}},
       "The argument \"startDate\" must be a date written YYYY-MM-DD."},
      {__LINE__,
       "reorderGoals",
       {{"scorecardId", "healthy"}, {"ids", g}},
       "The argument \"ids\" must be a list."},
      {__LINE__,
       "setGoalHelps",
       {{"id", g}, {"ids", {g, 3}}},
       "The argument \"ids\" must be a list of text."},
      {__LINE__, "setGoalSupports", {{"id", g}}, "The argument \"link\" is missing."},
      {__LINE__,
       "setGoalSupports",
       {{"id", g}, {"link", {{"weId", "w"}, {"goalId", "x"}, {"weName", "Us"}}}},
       "The link's \"goalName\" must be text."},
      {__LINE__,
       "addMeasure",
       {{"goalId", "nope"}, {"fields", measureDraft()}},
       "There is no goal with the id nope."},
      {__LINE__,
       "addMeasure",
       {{"goalId", g}, {"fields", {{"kind", "howOften"}}}},
       "This way to know has an unknown role."},
      {__LINE__,
       "checkIn",
       {{"measureId", m}, {"value", "3"}},
       "The argument \"value\" must be a number."},
      {__LINE__,
       "checkIn",
       {{"measureId", "nope"}, {"value", 3}},
       "There is no way to know with the id nope."},
      {__LINE__,
       "checkIn",
       {{"measureId", m}, {"value", 3}, {"date", "March 5"}},
       "The argument \"date\" must be a date written YYYY-MM-DD."},
      {__LINE__,
       "addAction",
       {{"goalId", g}, {"fields", {{"text", "x"}, {"kind", "chore"}}}},
       "A Me Action is a \"habit\" or a \"task\"."},
      {__LINE__,
       "addAction",
       {{"goalId", g}, {"fields", {{"text", "x"}, {"kind", "habit"}, {"repeat", "monthly"}}}},
       "A habit repeats \"daily\" or \"weekly\"."},
      {__LINE__,
       "toggleActionDone",
       {{"id", "nope"}, {"date", 20250305}},
       "The argument \"date\" must be text."},
      {__LINE__,
       "addMeDo",
       {{"fields", {{"item", "x"}, {"priority", "high"}}}},
       "The argument \"priority\" must be a number."},
      {__LINE__,
       "addMeDo",
       {{"fields", {{"item", "x"}, {"scorecards", "money"}}}},
       "The argument \"scorecards\" must be a list."},
      {__LINE__,
       "addMeDo",
       {{"fields", {{"item", "x"}, {"scorecards", {"money", "work"}}}}},
       "The argument \"scorecards\" must name scorecards."},
      {__LINE__, "toggleMeDo", {{"id", nullptr}}, "The argument \"id\" must be text."},
      {__LINE__,
       "updateMeDo",
       {{"id", d}, {"fields", {{"done", "yes"}}}},
       "The Me Do cannot hold that value for \"done\"."},
      {__LINE__,
       "addJournal",
       {{"fields", {{"text", "x"}, {"mood", 9}}}},
       "A mood is a face from 1 to 5."},
      {__LINE__, "addJournal", {{"fields", Json::object()}}, "The argument \"text\" is missing."},
      {__LINE__, "addList", {{"name", 5}}, "The argument \"name\" must be text."},
      {__LINE__,
       "addMotivation",
       {{"fields", {{"kind", "poem"}, {"text", "x"}}}},
       "A keepsake is a \"quote\", a \"link\" or a \"note\"."},
      {__LINE__, "raiseProposals", {{"list", "p"}}, "The argument \"list\" must be a list."},
      {__LINE__,
       "raiseProposals",
       {{"list", {proposal("ok", g, {}), badProposal}}},
       "Proposal 2 is missing its text."},
      {__LINE__,
       "applyChange",
       {{"change", {{"type", "teleport"}}}},
       "This change is of an unknown type."},
      {__LINE__,
       "decideProposal",
       {{"id", "p"}, {"option", 1}},
       "The argument \"option\" must be text."},
      {__LINE__,
       "settleProposal",
       {{"id", "p"}, {"added", "2"}, {"of", 5}},
       "The argument \"added\" must be a number."},
      {__LINE__,
       "completeReview",
       {{"week", "this week"}},
       "The argument \"week\" must be a date written YYYY-MM-DD."},
      {__LINE__, "addPoints", {{"reason", "x"}}, "The argument \"amount\" is missing."},
      {__LINE__,
       "setScorecard",
       {{"id", "work"}, {"fields", Json::object()}},
       "There is no scorecard called work."},
      {__LINE__,
       "setProfile",
       {{"fields", {{"onboardingDone", "yes"}}}},
       "The profile cannot hold that value for \"onboardingDone\"."},
      {__LINE__,
       "setReflection",
       {{"key", "r-01"}, {"value", true}},
       "The argument \"value\" must be text or a number."},
      {__LINE__, "setStyle", {{"key", "earlyBird"}}, "The argument \"value\" is missing."},
  };
  // Every row starts from the same plan, because each refusal must leave it equal to the snapshot.
  // A row that did change it would fail here, and the later rows would start from a different
  // plan.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    // The whole sentence is compared, so rewording a message means updating its row.
    EXPECT_EQ(refusal(row.name, row.args), row.error);
    EXPECT_EQ(plan, before);
  }
}

}  // namespace
}  // namespace tovrika::plan
