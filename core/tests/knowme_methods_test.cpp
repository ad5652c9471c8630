/*
 * Tests the knowme and notes methods through the named-call helpers. Each test starts from a new
 * session plan, writes answers with store actions sent through plan.dispatch, and reads summaries,
 * question tables and scale conversions back. Argument faults come back as a reply with ok false
 * and a fixed message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "door_calls.h"

namespace tovrika::api {
namespace {

using testing_support::answerOf;
using testing_support::valueOf;
using Json = nlohmann::json;

// SetUp puts the result of plan.new into the session, so every test starts with no answers. With
// no TearDown, the last test's plan stays in the session.
class KnowMeMethods : public ::testing::Test {
 protected:
  void SetUp() override { valueOf("plan.put", {{"plan", valueOf("plan.new")}}); }
  // Sends one store action whose arguments are a key and a numeric value, the same shape each of
  // setAssessment, setStyle and setPersonality takes here.
  static void act(const char* name, const char* key, double value) {
    valueOf("plan.dispatch", {{"name", name}, {"args", {{"key", key}, {"value", value}}}});
  }
};

// The answers are read from the plan as the store's actions wrote them.
TEST_F(KnowMeMethods, SummaryReadsTheSessionPlansAnswers) {
  // With nothing answered, each count is zero, the style sentence is null and there are no trait
  // levels. All five traits are still listed, each with progress text.
  Json empty = valueOf("knowme.summary");
  EXPECT_EQ(empty["answered"], (Json{{"healthy", 0}, {"people", 0}, {"money", 0}, {"better", 0}}));
  EXPECT_EQ(empty["focusAreas"], Json::array());
  EXPECT_EQ(empty["styleSentence"], nullptr);
  EXPECT_EQ(empty["personalityAnswered"], 0);
  EXPECT_EQ(empty["personalityTotal"], 20);
  EXPECT_EQ(empty["traitLevels"], Json::object());
  ASSERT_EQ(empty["traits"].size(), 5u);
  EXPECT_EQ(empty["traits"][0]["progress"], "0 of 4 answered so far.");

  // Water at -5, screens at 0 and saving at 10 are the only answered tags, so focus areas list all
  // three, lowest first.
  act("setAssessment", "s-h-07", -5);
  act("setAssessment", "s-h-10", 0);
  act("setAssessment", "s-m-05", 10);
  act("setStyle", "earlyBird", -5);
  // Four steady answers at 5 give a mean of 3 because two are reversed to 1. The level is middle,
  // and traits[4] is steady, the fifth trait.
  for (const char* id : {"ipip-steady-1", "ipip-steady-2", "ipip-steady-3", "ipip-steady-4"}) {
    act("setPersonality", id, 5);
  }
  Json summary = valueOf("knowme.summary");
  EXPECT_EQ(summary["answered"]["healthy"], 2);
  EXPECT_EQ(summary["answered"]["money"], 1);
  EXPECT_EQ(summary["focusAreas"], (Json{{{"tag", "water"}, {"label", "Drinking water"}},
                                         {{"tag", "screens"}, {"label", "Screen time"}},
                                         {{"tag", "saving"}, {"label", "Saving"}}}));
  EXPECT_EQ(summary["styleSentence"], "More of a night owl.");
  EXPECT_EQ(summary["traitLevels"], (Json{{"steady", "middle"}}));
  EXPECT_EQ(summary["traits"][4]["mean"], 3);
  EXPECT_EQ(summary["personalityAnswered"], 4);

  // The scorecards argument narrows focus areas to those scorecards: money alone leaves saving,
  // and healthy alone leaves water and screens.
  Json money = valueOf("knowme.summary", {{"scorecards", {"money"}}});
  EXPECT_EQ(money["focusAreas"], (Json{{{"tag", "saving"}, {"label", "Saving"}}}));
  EXPECT_EQ(valueOf("knowme.focusAreas", {{"scorecards", {"healthy"}}}).size(), 2u);
}

TEST_F(KnowMeMethods, QuestionsCardAndScale) {
  Json questions = valueOf("knowme.questions");
  EXPECT_EQ(questions["statements"].size(), 40u);
  EXPECT_EQ(questions["styleQuestions"][0],
            (Json{{"id", "earlyBird"},
                  {"question", "When do I feel most awake and ready to go?"},
                  {"firstEnd", "Night owl"},
                  {"secondEnd", "Morning person"}}));
  EXPECT_EQ(questions["personalityStatements"][3], (Json{{"id", "ipip-steady-1"},
                                                         {"trait", "steady"},
                                                         {"reverse", true},
                                                         {"text", "I have frequent mood swings"}}));
  EXPECT_EQ(questions["traits"].size(), 5u);

  EXPECT_EQ(valueOf("knowme.tagLabel", {{"tag", "debt"}}), "Paying down debt");
  // Answers 1 to 5 map to stops -10 to 10 in steps of 5, so answer 4 gives stop 5, and stop -10
  // maps back to answer 1.
  EXPECT_EQ(valueOf("knowme.personalityStop", {{"answer", 4}}), 5);
  EXPECT_EQ(valueOf("knowme.personalityAnswer", {{"stop", -10}}), 1);
  EXPECT_EQ(valueOf("notes.isCrisisText", {{"text", "I can't go on"}}), true);
  EXPECT_EQ(valueOf("notes.isCrisisText", {{"text", "going on a diet"}}), false);
  // A null text is simply not crisis text, while a number in its place is refused below.
  EXPECT_EQ(valueOf("notes.isCrisisText", {{"text", nullptr}}), false);
  EXPECT_EQ(valueOf("notes.supportCard")["heading"], "You do not have to carry this alone.");
}

TEST_F(KnowMeMethods, BadArgumentsAreRefused) {
  struct Row {
    int line;
    const char* method;
    Json args;
    const char* error;
  };
  // Each row trips one argument rule. A scorecard id that is not a list, a list holding a non-text
  // item, and an unknown id each get their own message.
  const Row rows[] = {
      {__LINE__,
       "knowme.summary",
       {{"scorecards", "money"}},
       "The argument \"scorecards\" must be a list of scorecard ids."},
      {__LINE__,
       "knowme.focusAreas",
       {{"scorecards", {3}}},
       "The argument \"scorecards\" must be a list of scorecard ids."},
      {__LINE__,
       "knowme.focusAreas",
       {{"scorecards", {"work"}}},
       "There is no scorecard called work."},
      {__LINE__, "knowme.tagLabel", Json::object(), "The argument \"tag\" is missing."},
      {__LINE__,
       "knowme.personalityStop",
       {{"answer", 6}},
       "A personality answer is 1, 2, 3, 4 or 5."},
      {__LINE__,
       "knowme.personalityAnswer",
       {{"stop", 3}},
       "A stop of the scale is -10, -5, 0, 5 or 10."},
      {__LINE__, "notes.isCrisisText", {{"text", 5}}, "The argument \"text\" must be text."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    // The whole reply is compared, so it holds exactly ok and error.
    EXPECT_EQ(answerOf(row.method, row.args), (Json{{"ok", false}, {"error", row.error}}));
  }
}

}  // namespace
}  // namespace tovrika::api
