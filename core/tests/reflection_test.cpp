/*
 * Checks the Know Me reflection helpers and the views built from them: reading the mood, how many
 * goal-line fields a list shows, the order of goal lines handed to other views, and the
 * personality progress lines. It then drives the same data through the api door. The tovrika::api
 * fixture stores a fresh plan before each test and changes it only through named dispatch actions,
 * so each view read reflects only the actions taken earlier in that test. Table rows record
 * __LINE__, so SCOPED_TRACE points a failure at its row.
 */
#include "goals/knowme/reflection.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "door_calls.h"

namespace tovrika::knowme {
namespace {

using Json = nlohmann::json;
using Lines = std::optional<plan::Map<std::string>>;

// A value counts only if it is a number that lands from 1 to 5 after rounding. 0.5 rounds to 1 and
// 5.49 to 5. 0.4 rounds to 0 and 5.5 to 6, so neither counts, and -2 and the string "4" give no
// mood either.
TEST(Reflection, MoodCountsOnlyANumberFromOneToFiveRounded) {
  struct Row {
    int line;
    Json stored;
    std::optional<int> mood;
  } rows[] = {
      {__LINE__, nullptr, std::nullopt},
      {__LINE__, 3, 3},
      {__LINE__, 4.6, 5},
      {__LINE__, 0.5, 1},
      {__LINE__, 0.4, std::nullopt},
      {__LINE__, 5.49, 5},
      {__LINE__, 5.5, std::nullopt},
      {__LINE__, "4", std::nullopt},
      {__LINE__, -2, std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan::Map<Json> reflection;
    // A null row leaves the key out entirely instead of storing a JSON null, so that row checks
    // the missing-answer case.
    if (!row.stored.is_null()) reflection["mood"] = row.stored;
    EXPECT_EQ(moodOf(reflection), row.mood);
  }
}

// Fields shown are the highest filled number plus one, held between 2 and 4. short-1 gives 2,
// short-2 gives 3, and short-4 would give 5 but is held to 4. Each term reads only its own keys,
// so long-3 gives long 4 while a short-only list leaves long at 2.
TEST(Reflection, AListShowsOneFieldMoreThanItsLastFilledLineFromTwoToFour) {
  struct Row {
    int line;
    Lines lines;
    int shortFields, longFields;
  } rows[] = {
      {__LINE__, std::nullopt, 2, 2},
      {__LINE__, plan::Map<std::string>{{"short-1", "Walk"}}, 2, 2},
      {__LINE__, plan::Map<std::string>{{"short-2", "Walk"}}, 3, 2},
      {__LINE__, plan::Map<std::string>{{"short-4", "Walk"}, {"long-3", "Degree"}}, 4, 4},
      // Blank lines count as empty, so clearing the last ones takes their fields away.
      {__LINE__, plan::Map<std::string>{{"short-2", "Walk"}, {"short-3", " "}, {"short-4", ""}}, 3,
       2},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(goalLineFieldCount(row.lines, "short"), row.shortFields);
    EXPECT_EQ(goalLineFieldCount(row.lines, "long"), row.longFields);
  }
}

// The expected order puts every short line before every long one, each group by id. The blank
// short-1 and the key with no term prefix are dropped, and surrounding spaces and the trailing
// newline are trimmed away.
TEST(Reflection, GoalLinesForOthersAreTrimmedShortFirstInIdOrder) {
  Lines lines = plan::Map<std::string>{
      {"long-2", " See my old friends "}, {"short-3", "Drink water"}, {"short-1", "  "},
      {"long-1", "Finish my degree"},     {"short-2", "Walk\n"},      {"other", "Kept aside"}};
  std::vector<std::string> seen;
  for (const auto& line : goalLinesForOthers(lines)) {
    seen.push_back(line.term + ":" + line.id + ":" + line.text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"short:short-2:Walk", "short:short-3:Drink water",
                                            "long:long-1:Finish my degree",
                                            "long:long-2:See my old friends"}));
}

// Both lines choose one of three wordings from the answered count: none answered, some answered
// with the count and total, or all answered.
TEST(Reflection, TheDisclosureLineSaysHowFarAlongThePersonIs) {
  const std::string start = "Twenty statements about five broad sides of you. ";
  EXPECT_EQ(deeperLine(0, 20), start + "Optional. About three minutes.");
  EXPECT_EQ(deeperLine(7, 20), start + "7 of 20 answered so far.");
  EXPECT_EQ(deeperLine(20, 20), start + "Done. Open it to see your five traits.");
  EXPECT_EQ(deeperHubLine(0, 20),
            "Optional. Twenty statements about five broad sides of you, about three minutes.");
  EXPECT_EQ(deeperHubLine(7, 20), "7 of 20 answered. Pick up where you left off.");
  EXPECT_EQ(deeperHubLine(20, 20), "Done. Open it to see your five traits in plain words.");
}

}  // namespace
}  // namespace tovrika::knowme

namespace tovrika::api {
namespace {

using testing_support::valueOf;
using Json = nlohmann::json;

// SetUp stores a newly made plan through plan.put so state from an earlier test cannot leak in.
// act sends one named action with its arguments through plan.dispatch.
class StartViews : public ::testing::Test {
 protected:
  void SetUp() override { valueOf("plan.put", {{"plan", valueOf("plan.new")}}); }
  static void act(const char* name, const Json& args) {
    valueOf("plan.dispatch", {{"name", name}, {"args", args}});
  }
};

// The support card follows the answers it is shown under, and leaves when the words go.
TEST_F(StartViews, ReflectionNamesTheAnswersThatCallForTheSupportCard) {
  // With nothing answered, mood is null, crisis is an empty list, and both terms show the minimum
  // of two fields.
  Json empty = valueOf("views.reflection");
  EXPECT_EQ(empty, (Json{{"mood", nullptr},
                         {"crisis", Json::array()},
                         {"goalLineFields", {{"short", 2}, {"long", 2}}}}));

  // Only r-10 among the reflection answers is expected to be flagged. r-05 shares the opening
  // letters of a flagged phrase without containing it, and r-02 and mood hold numbers.
  act("setReflection", {{"key", "r-10"}, {"value", "Some days I want to die, honestly"}});
  act("setReflection", {{"key", "r-05"}, {"value", "I want to diet before summer"}});
  act("setReflection", {{"key", "r-02"}, {"value", -5}});
  act("setReflection", {{"key", "mood"}, {"value", 2}});
  act("setGoalLine", {{"key", "long-3"}, {"text", "Stop wanting to kill myself"}});
  act("setProfile", {{"fields", {{"vision", "No more SELF-HARM"}, {"mission", "Upskill myself"}}}});
  Json view = valueOf("views.reflection");
  EXPECT_EQ(view["mood"], 2);
  // Flagged keys are gathered from reflection answers, goal lines and profile fields, in that
  // order. Upper case in the vision field still matches.
  EXPECT_EQ(view["crisis"], (Json{"r-10", "long-3", "vision"}));
  // long-3 is the last filled long line, so long shows 3 + 1 = 4 fields. No short line was set, so
  // short stays at 2.
  EXPECT_EQ(view["goalLineFields"], (Json{{"short", 2}, {"long", 4}}));

  // Replacing the words drops r-10 on the next read, and the other two flagged keys stay.
  act("setReflection", {{"key", "r-10"}, {"value", "Some days are long"}});
  EXPECT_EQ(valueOf("views.reflection")["crisis"], (Json{"long-3", "vision"}));
}

// An untouched profile shows empty strings for text, null for the style sentence, and empty lists
// for the rest. Text set later comes back trimmed.
TEST_F(StartViews, ProfileReflectsTheAnswersBackTrimmed) {
  Json empty = valueOf("views.profile");
  EXPECT_EQ(empty, (Json{{"name", ""},
                         {"styleSentence", nullptr},
                         {"mission", ""},
                         {"vision", ""},
                         {"focusAreas", Json::array()},
                         {"goalLines", Json::array()},
                         {"traits", Json::array()}}));

  act("setProfile", {{"fields", {{"name", "  Sam "}, {"mission", " To rest. "}}}});
  act("setStyle", {{"key", "earlyBird"}, {"value", -5}});
  act("setAssessment", {{"key", "s-p-09"}, {"value", -10}});
  act("setGoalLine", {{"key", "long-1"}, {"text", " Own a boat "}});
  act("setGoalLine", {{"key", "short-2"}, {"text", "Walk"}});
  for (const char* id : {"ipip-organized-1", "ipip-organized-2", "ipip-organized-3"}) {
    act("setPersonality", {{"key", id}, {"value", 5}});
  }
  Json view = valueOf("views.profile");
  EXPECT_EQ(view["name"], "Sam");
  EXPECT_EQ(view["mission"], "To rest.");
  // An earlyBird style answer of -5 is expected to read as the night-owl sentence.
  EXPECT_EQ(view["styleSentence"], "More of a night owl.");
  // The s-p-09 assessment answer is what puts the boundaries focus area on the profile.
  EXPECT_EQ(view["focusAreas"], (Json{{{"tag", "boundaries"}, {"label", "Boundaries"}}}));
  // Goal lines come back trimmed and in the same short-then-long order as goalLinesForOthers.
  EXPECT_EQ(view["goalLines"],
            (Json{{{"id", "short-2"}, {"text", "Walk"}, {"term", "short"}},
                  {{"id", "long-1"}, {"text", "Own a boat"}, {"term", "long"}}}));
  // Three of the four statements leave the trait without a result, so it is not shown.
  EXPECT_EQ(view["traits"], Json::array());
  // Reverse-keyed: "I make a mess of things" answered "Not like me" counts as 5.
  act("setPersonality", {{"key", "ipip-organized-4"}, {"value", 1}});
  Json traits = valueOf("views.profile")["traits"];
  ASSERT_EQ(traits.size(), 1u);
  EXPECT_EQ(traits[0]["name"], "Organized");
  EXPECT_EQ(traits[0]["level"], "high");
}

// A stop is given only for a known statement id with a value from 1 to 5: 4 maps to 5 and 1 maps
// to -10. The 7 still counts toward "3 of 20 answered", while the unknown id counts toward
// neither.
TEST_F(StartViews, SummaryGivesTheStopOfEveryCountedPersonalityAnswer) {
  act("setPersonality", {{"key", "ipip-open-1"}, {"value", 4}});
  act("setPersonality", {{"key", "ipip-open-2"}, {"value", 1}});
  // Any number counts as answered; only 1 to 5 has a place on the scale.
  act("setPersonality", {{"key", "ipip-open-3"}, {"value", 7}});
  act("setPersonality", {{"key", "not-a-statement"}, {"value", 3}});
  Json summary = valueOf("knowme.summary");
  EXPECT_EQ(summary["personalityStops"], (Json{{"ipip-open-1", 5}, {"ipip-open-2", -10}}));
  EXPECT_EQ(summary["deeperLine"],
            "Twenty statements about five broad sides of you. 3 of 20 answered so far.");
}

}  // namespace
}  // namespace tovrika::api
