/*
 * Tests library search. The search text is split into lowercase words, each goal is matched on its
 * searched fields, and the picker shows a chosen scorecard's matches while counting matches in the
 * other scorecards. The searchLibrary door answers from the session plan's scorecards and refuses
 * bad arguments with a fixed message.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "door_calls.h"
#include "goals/library/search.h"
#include "plan/plan.h"
#include "plan/scorecards.h"
#include "plan/session.h"

namespace tovrika::goals {
namespace {

using testing_support::answerOf;
using testing_support::valueOf;

using Json = nlohmann::json;
using Words = std::vector<std::string>;

TEST(LibrarySearch, SplitsTheSearchIntoLowerCaseWords) {
  struct Row {
    int line;
    std::string text;
    Words expected;
  };
  // Any run of whitespace separates words, no-break and wide spaces included. Case is folded, an
  // accented letter passes through as it is, and punctuation such as the colon in 10:30 stays
  // inside its word.
  const Row rows[] = {
      {__LINE__, "", {}},
      {__LINE__, " \t\n ", {}},
      {__LINE__, "Sleep", {"sleep"}},
      {__LINE__, "  STEADY   bedTime  ", {"steady", "bedtime"}},
      {__LINE__, "walk\tmore\neach", {"walk", "more", "each"}},
      // A space a phone keyboard or a pasted text brings along separates words too.
      {__LINE__, "rainy\u00a0day\u2003fund", {"rainy", "day", "fund"}},
      {__LINE__, "Caf\u00e9 10:30", {"caf\u00e9", "10:30"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(searchWords(row.text), row.expected);
  }
}

TEST(LibrarySearch, LooksThroughNameWantAreaTopicsAndMeasureLabelsOnly) {
  struct Row {
    int line;
    const char* id;
    const char* text;
    bool matches;
  };
  // A goal matches when every word occurs somewhere in the searched text, in any case and as part
  // of a word. An empty search matches every goal.
  const Row rows[] = {
      {__LINE__, "h-bed-on-time", "", true},
      {__LINE__, "h-bed-on-time", "steady", true},          // name
      {__LINE__, "h-bed-on-time", "10:30", true},           // want
      {__LINE__, "h-bed-on-time", "my mind", true},         // area
      {__LINE__, "h-bed-on-time", "rested", true},          // second measure's label
      {__LINE__, "h-bed-on-time", "STEADY Bedtime", true},  // any case
      {__LINE__, "h-bed-on-time", "bed", true},             // part of a word
      {__LINE__, "h-bed-on-time", "lights rested mind", true},
      // Every word must be found, not just one.
      {__LINE__, "h-bed-on-time", "steady zzz", false},
      // The why and the first step are not searched.
      {__LINE__, "h-bed-on-time", "kinder", false},
      {__LINE__, "h-bed-on-time", "alarm", false},
      // The parts are joined with spaces: the name's end and the want's start stay apart.
      {__LINE__, "h-bed-on-time", "bedtimebe", false},
      // Topics are searched by their display names, not by their tags.
      {__LINE__, "h-evening-screens", "sleep", true},
      {__LINE__, "b-read-every-day", "routines", true},
      {__LINE__, "m-track-spending", "knowing my numbers", true},
      {__LINE__, "m-track-spending", "awareness", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.text);
    // libraryGoal gives null for an id it does not know; the ASSERT stops before that null would
    // be dereferenced.
    const LibraryGoal* goal = libraryGoal(row.id);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(matchesSearch(*goal, searchWords(row.text)), row.matches);
  }
}

// Lists the picker's goal ids in the picker's order, so the rows also fix the order of the
// matches.
std::vector<std::string> idsOf(const LibraryPicker& picker) {
  std::vector<std::string> out;
  for (const PickerGoal& found : picker.goals) out.push_back(found.goal->id);
  return out;
}

// "id count" for each other scorecard with matches.
std::vector<std::string> elsewhereOf(const LibraryPicker& picker) {
  std::vector<std::string> out;
  for (const OtherMatches& other : picker.elsewhere) {
    out.push_back(other.id + " " + std::to_string(other.count));
  }
  return out;
}

TEST(LibrarySearch, PickerShowsTheChosenScorecardsMatchesAndCountsTheOthers) {
  struct Row {
    int line;
    const char* scorecardId;
    std::optional<std::string> area;
    const char* text;
    std::vector<std::string> goals;
    std::vector<std::string> elsewhere;
  };
  // With an empty search every goal matches: Feed Me holds four, and each other scorecard holds
  // fourteen. Matches in the chosen scorecard's other areas never show as elsewhere, and an area
  // the scorecard lacks finds no goals.
  const Row rows[] = {
      {__LINE__, "healthy", std::nullopt, "sleep", {"h-bed-on-time", "h-evening-screens"}, {}},
      {__LINE__, "healthy", std::nullopt, "zzz", {}, {}},
      {__LINE__, "people", std::nullopt, "sleep", {}, {"healthy 2"}},
      {__LINE__,
       "healthy",
       std::string("Feed Me"),
       "",
       {"h-cook-at-home", "h-drink-water", "h-more-vegetables", "h-fewer-sugary-drinks"},
       {"people 14", "money 14", "better 14"}},
      {__LINE__,
       "healthy",
       std::string("Feed Me"),
       "water",
       {"h-drink-water", "h-fewer-sugary-drinks"},
       {}},
      // Nothing in the chosen area, and the matches in the scorecard's other areas are not
      // offered elsewhere: only other scorecards are.
      {__LINE__, "healthy", std::string("Feed Me"), "sleep", {}, {}},
      // The area filter narrows the chosen scorecard only; the others count all their areas.
      {__LINE__, "healthy", std::string("My Body"), "friend", {}, {"people 6"}},
      {__LINE__,
       "people",
       std::nullopt,
       "friend",
       {"p-reach-out-to-friends", "p-walk-with-a-friend", "p-host-a-meal", "p-meet-new-people",
        "p-listen-well", "p-join-a-group"},
       {}},
      {__LINE__,
       "better",
       std::string("Learn"),
       "minutes",
       {"b-read-every-day", "b-practice-a-skill", "b-less-scrolling"},
       {"healthy 6"}},
      // An area the scorecard does not have finds nothing, rather than everything.
      {__LINE__, "money", std::string("Give"), "", {}, {"healthy 14", "people 14", "better 14"}},
  };
  // Passing nullopt gives the built-in scorecards with their own names and areas.
  const auto scorecards = plan::effectiveScorecards(std::nullopt);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.text);
    const LibraryPicker picker = libraryPicker(scorecards, row.scorecardId, row.area, row.text);
    EXPECT_EQ(idsOf(picker), row.goals);
    EXPECT_EQ(elsewhereOf(picker), row.elsewhere);
    // total stays 56 in every row, four scorecards of fourteen goals each, whatever the search or
    // filter.
    EXPECT_EQ(picker.total, 56u);
    EXPECT_EQ(picker.scorecard.id, row.scorecardId);
  }
}

TEST(LibrarySearch, PickerGoalsCarryTheWordsOfTheirFirstTarget) {
  struct Row {
    int line;
    const char* scorecardId;
    const char* text;
    const char* id;
    const char* targetWords;
  };
  const Row rows[] = {
      {__LINE__, "healthy", "steady bedtime", "h-bed-on-time", "5 nights per week"},
      {__LINE__, "healthy", "evening screen", "h-evening-screens",
       "No more than 60 minutes per day"},
      {__LINE__, "money", "rainy day fund", "m-rainy-day-fund", "$20 per week"},
      // A done-or-not target has no end date yet: the picked goal's dates start when saved.
      {__LINE__, "better", "resume", "b-refresh-resume", "Done"},
  };
  // Each search here is narrow enough to find exactly one goal, so goals[0] is the one the row
  // names.
  const auto scorecards = plan::effectiveScorecards(std::nullopt);
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line << ": " << row.id);
    const LibraryPicker picker = libraryPicker(scorecards, row.scorecardId, std::nullopt, row.text);
    ASSERT_EQ(picker.goals.size(), 1u);
    EXPECT_EQ(picker.goals[0].goal->id, row.id);
    EXPECT_EQ(picker.goals[0].targetWords, row.targetWords);
  }
}

// The chips and the "no match" heading speak the person's names for the scorecards; the
// area chips are the person's areas, while the library goals keep their own.
TEST(LibrarySearch, PickerUsesThePersonsNamesAndAreas) {
  // Money is renamed and given its own two areas. The chosen scorecard's area chips then come from
  // this setup, while the chips for all four scorecards keep built-in order with the person's name
  // for money.
  plan::Map<plan::ScorecardSetup> setups;
  setups["money"] = plan::normaliseScorecardSetup(
      "money", Json{{"name", "God and Me"}, {"areas", {"Give", "Save"}}});
  const auto scorecards = plan::effectiveScorecards(setups);

  const LibraryPicker chosen = libraryPicker(scorecards, "money", std::nullopt, "");
  EXPECT_EQ(chosen.scorecard.name, "God and Me");
  EXPECT_EQ(chosen.areas, (plan::List<plan::Text>{"Give", "Save"}));
  std::vector<std::string> names;
  for (const PickerScorecard& card : chosen.scorecards) names.push_back(card.id + " " + card.name);
  EXPECT_EQ(names, (std::vector<std::string>{"healthy Healthy Me", "people Me and People",
                                             "money God and Me", "better A Better Me"}));

  // pay matches only in money, so elsewhere holds one entry carrying the person's name for that
  // scorecard.
  const LibraryPicker other = libraryPicker(scorecards, "healthy", std::nullopt, "pay");
  ASSERT_EQ(other.elsewhere.size(), 1u);
  EXPECT_EQ(other.elsewhere[0].name, "God and Me");
  EXPECT_EQ(other.elsewhere[0].id, "money");
}

class SearchLibraryDoor : public ::testing::Test {
 protected:
  // The session is reset to a new plan before and after each test, so the rename made here does
  // not reach other tests.
  void SetUp() override { plan::putSessionPlan(plan::newPlan()); }
  void TearDown() override { plan::putSessionPlan(plan::newPlan()); }
};

TEST_F(SearchLibraryDoor, AnswersWholeFromTheSessionsScorecards) {
  // Renames Healthy Me through a store action; the search reply then uses that name in the chips,
  // the chosen scorecard and any count elsewhere.
  valueOf("plan.dispatch",
          {{"name", "setScorecard"},
           {"args", {{"id", "healthy"}, {"fields", {{"name", "Body and Soul"}}}}}});
  const Json value = valueOf("goals.searchLibrary",
                             {{"scorecardId", "healthy"}, {"area", nullptr}, {"text", "Sleep"}});
  // The whole reply is compared: an area of null means no area filter, the areas are Healthy Me's
  // built-in ones, and each goal carries its area and its first target's words.
  const Json expected = {
      {"total", 56},
      {"scorecards",
       {{{"id", "healthy"}, {"name", "Body and Soul"}},
        {{"id", "people"}, {"name", "Me and People"}},
        {{"id", "money"}, {"name", "Money and Me"}},
        {{"id", "better"}, {"name", "A Better Me"}}}},
      {"scorecard", {{"id", "healthy"}, {"name", "Body and Soul"}}},
      {"areas", {"My Body", "My Mind", "Feed Me"}},
      {"goals",
       {{{"id", "h-bed-on-time"},
         {"name", "Keep a steady bedtime"},
         {"want", "Be in bed with the lights out by 10:30, five nights a week."},
         {"area", "My Mind"},
         {"targetWords", "5 nights per week"}},
        {{"id", "h-evening-screens"},
         {"name", "Less evening screen time"},
         {"want", "Keep my screen time after dinner under 60 minutes a night."},
         {"area", "My Mind"},
         {"targetWords", "No more than 60 minutes per day"}}}},
      {"elsewhere", Json::array()},
  };
  EXPECT_EQ(value, expected);

  // Leaving out area entirely also means no filter, and each elsewhere entry carries id, name and
  // count.
  const Json none = valueOf("goals.searchLibrary", {{"scorecardId", "people"}, {"text", "sleep"}});
  EXPECT_EQ(none["goals"], Json::array());
  EXPECT_EQ(none["elsewhere"],
            Json::array({{{"id", "healthy"}, {"name", "Body and Soul"}, {"count", 2}}}));
}

TEST_F(SearchLibraryDoor, RefusesArgumentsItCannotUse) {
  struct Row {
    int line;
    Json args;
    const char* error;
  };
  // Scorecard ids match case by case, so Healthy is refused. text must be present and must be
  // text; area may be null or absent but not a number.
  const Row rows[] = {
      {__LINE__, {{"scorecardId", "gold"}, {"text", ""}}, "There is no scorecard called gold."},
      {__LINE__,
       {{"scorecardId", "Healthy"}, {"text", ""}},
       "There is no scorecard called Healthy."},
      {__LINE__, {{"text", ""}}, "The argument \"scorecardId\" is missing."},
      {__LINE__, {{"scorecardId", "healthy"}}, "The argument \"text\" is missing."},
      {__LINE__,
       {{"scorecardId", "healthy"}, {"text", nullptr}},
       "The argument \"text\" must be text."},
      {__LINE__,
       {{"scorecardId", "healthy"}, {"area", 2}, {"text", ""}},
       "The argument \"area\" must be text."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(answerOf("goals.searchLibrary", row.args),
              (Json{{"ok", false}, {"error", row.error}}));
  }
}

}  // namespace
}  // namespace tovrika::goals
