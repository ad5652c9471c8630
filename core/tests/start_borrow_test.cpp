#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "goals/library/library.h"
#include "plan/scorecards.h"
#include "start/borrow.h"
#include "start/rank.h"

namespace tovrika::start {
namespace {

using Answers = plan::Map<double>;
using Lines = std::optional<plan::Map<std::string>>;

Pick libraryPick(const std::string& id, bool kept, std::optional<int> rating, int seq) {
  const goals::LibraryGoal* goal = goals::libraryGoal(id);
  Pick pick;
  pick.key = id;
  if (goal != nullptr) {
    pick.draft = goals::libraryDraft(*goal);
    pick.tags = goal->tags;
  }
  pick.source = "library";
  pick.kept = kept;
  pick.rating = rating;
  pick.seq = seq;
  return pick;
}

Pick ownPick(const std::string& lineId, const std::string& line, bool kept, int seq) {
  Pick pick;
  pick.key = "own:" + lineId;
  pick.source = "own";
  pick.line = line;
  pick.kept = kept;
  pick.seq = seq;
  return pick;
}

std::vector<std::string> keysOf(const std::vector<const Pick*>& picks) {
  std::vector<std::string> keys;
  for (const Pick* pick : picks) keys.push_back(pick->key);
  return keys;
}

TEST(ExamplePeople, ThreePerScorecardEachWithSixLibraryGoalsOfTheirScorecard) {
  ASSERT_EQ(examplePeople().size(), 12u);
  for (const auto& scorecard : plan::builtInScorecards()) {
    auto people = examplePeopleOf(scorecard.id);
    ASSERT_EQ(people.size(), 3u) << scorecard.id;
    const auto& topics = goals::scorecardTopics(scorecard.id);
    for (const ExamplePerson* person : people) {
      SCOPED_TRACE(person->id);
      std::set<std::string> goalIds(person->goalIds.begin(), person->goalIds.end());
      EXPECT_EQ(goalIds.size(), 6u);
      for (const std::string& id : person->goalIds) {
        const goals::LibraryGoal* goal = goals::libraryGoal(id);
        ASSERT_NE(goal, nullptr) << id;
        EXPECT_EQ(goal->scorecardId, scorecard.id) << id;
      }
      for (const std::string& tag : person->tags) {
        EXPECT_NE(std::find(topics.begin(), topics.end(), tag), topics.end()) << tag;
      }
    }
  }
  EXPECT_EQ(examplePerson("persona-b-3")->name, "Ruth");
  EXPECT_EQ(examplePerson("persona-x"), nullptr);
}

TEST(Borrow, TheSuggestionWeighsPicksAnswersAndPersonality) {
  struct Row {
    int line;
    std::string scorecard;
    std::vector<std::string> opened;
    std::vector<Pick> picks;
    Answers assessment, personality;
    std::optional<std::string> suggested;
    double score;
  } rows[] = {
      // With nothing to go on, the first person not yet opened.
      {__LINE__, "healthy", {}, {}, {}, {}, "persona-h-1", 0},
      {__LINE__, "healthy", {"persona-h-1"}, {}, {}, {}, "persona-h-2", 0},
      {__LINE__,
       "healthy",
       {"persona-h-1", "persona-h-2", "persona-h-3"},
       {},
       {},
       {},
       std::nullopt,
       0},
      // Only "I drink plenty of water" at -10: Devon is the one with water, 2 over 4 topics.
      {__LINE__, "healthy", {}, {}, {{"s-h-07", -10}}, {}, "persona-h-2", 0.5},
      // A goal rated 5 but not kept still counts toward its topics: movement and outdoors
      // weigh 1.5 each, 3 over Devon's four topics against 1.5 over Walter's three.
      {__LINE__,
       "healthy",
       {"persona-h-1"},
       {libraryPick("h-walk-daily-steps", false, 5, 0)},
       {},
       {},
       "persona-h-2",
       0.75},
      // Kept and rated "That is me" at Devon's: strength and movement weigh 3.5 each.
      {__LINE__,
       "healthy",
       {"persona-h-2"},
       {libraryPick("h-move-4-days", true, 5, 0)},
       {},
       {},
       "persona-h-3",
       3.5 / 3},
      // Rated "Not me" weighs against: sleep goes to -1.5, so Marisol drops below Walter (0).
      {__LINE__,
       "healthy",
       {"persona-h-2"},
       {libraryPick("h-bed-on-time", false, 1, 0)},
       {},
       {},
       "persona-h-3",
       0},
      // Outgoing "high" (two statements agreed, the two reverse-keyed ones disagreed): all
      // three of Luca's topics gain, against three of Priya's four.
      {__LINE__,
       "people",
       {},
       {},
       {},
       {{"ipip-outgoing-1", 5},
        {"ipip-outgoing-2", 1},
        {"ipip-outgoing-3", 5},
        {"ipip-outgoing-4", 1}},
       "persona-p-2",
       0.5},
      // Organized "low" lifts budget and planning, so Ingrid (saving, debt, planning) over
      // Jamal (awareness, budget, spending, saving): 0.5 / 3 against 0.5 / 4.
      {__LINE__,
       "money",
       {},
       {},
       {},
       {{"ipip-organized-1", 1},
        {"ipip-organized-2", 5},
        {"ipip-organized-3", 1},
        {"ipip-organized-4", 5}},
       "persona-m-2",
       0.5 / 3},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    auto suggestion =
        suggestedPerson(row.scorecard, row.opened, row.picks, row.assessment, row.personality);
    ASSERT_EQ(suggestion.has_value(), row.suggested.has_value());
    if (!suggestion) continue;
    EXPECT_EQ(suggestion->person->id, *row.suggested);
    EXPECT_DOUBLE_EQ(suggestion->score, row.score);
  }
}

TEST(Borrow, RoomToGrowIsThePersonsTopicsAmongTheLowRatedFocusAreas) {
  // Focus areas: water (-10), screens (0), strength (5); strength is not rated 0 or lower.
  Answers assessment = {{"s-h-07", -10}, {"s-h-10", 0}, {"s-h-02", 5}, {"s-h-01", 10}};
  struct Row {
    int line;
    std::string person;
    std::vector<std::string> match;
  } rows[] = {
      {__LINE__, "persona-h-1", {"screens"}},
      {__LINE__, "persona-h-2", {"water"}},
      {__LINE__, "persona-h-3", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(roomToGrow("healthy", *examplePerson(row.person), assessment), row.match);
  }
  // Answers of another scorecard do not count.
  EXPECT_EQ(roomToGrow("healthy", *examplePerson("persona-h-2"), {{"s-m-01", -10}}),
            std::vector<std::string>{});
}

TEST(Borrow, AGoalTwoPeopleShareIsOnePickAndAnEditedLineStartsItsGoalOver) {
  std::vector<Pick> picks;
  Pick water = libraryPick("h-drink-water", false, std::nullopt, 0);
  updatePick(picks, "h-drink-water", {true, std::nullopt}, water, 4);
  updatePick(picks, "h-drink-water", {std::nullopt, 5}, water, 5);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_TRUE(picks[0].kept);
  EXPECT_EQ(picks[0].rating, 5);
  EXPECT_EQ(picks[0].seq, 4);

  updatePick(picks, "own:short-1", {true, std::nullopt}, ownPick("short-1", "Walk", false, 0), 5);
  EXPECT_TRUE(picks[1].kept);
  // Made again from a changed line: a fresh pick, not kept, with the next number.
  updatePick(picks, "own:short-1", {}, ownPick("short-1", "Walk daily", false, 0), 6);
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_FALSE(picks[1].kept);
  EXPECT_EQ(picks[1].line, "Walk daily");
  EXPECT_EQ(picks[1].seq, 6);
}

TEST(Borrow, KeptGoalsInDefaultAndManualOrder) {
  std::vector<Pick> picks = {
      libraryPick("h-drink-water", true, std::nullopt, 0),  // counts as 3
      libraryPick("h-bed-on-time", true, 4, 1),
      libraryPick("h-strength-twice", false, 5, 2),  // rated, not kept
      libraryPick("h-time-outdoors", true, 3, 3),
      ownPick("short-1", "Walk every morning", true, 4),
      ownPick("long-1", "Finish my degree", true, 5),  // its line has changed since
  };
  Lines lines = plan::Map<std::string>{{"short-1", " Walk every morning "},
                                       {"long-1", "Finish my degree soon"}};
  EXPECT_EQ(keysOf(orderedKept(picks, lines, std::nullopt)),
            (std::vector<std::string>{"h-bed-on-time", "h-drink-water", "h-time-outdoors",
                                      "own:short-1"}));
  // The person's order first, keys no longer kept skipped, then the rest in default order.
  std::vector<std::string> manual = {"own:short-1", "h-strength-twice", "h-drink-water"};
  EXPECT_EQ(keysOf(orderedKept(picks, lines, manual)),
            (std::vector<std::string>{"own:short-1", "h-drink-water", "h-bed-on-time",
                                      "h-time-outdoors"}));
  EXPECT_EQ(keysOf(orderedKept(picks, std::nullopt, std::nullopt)),
            (std::vector<std::string>{"h-bed-on-time", "h-drink-water", "h-time-outdoors"}));
}

TEST(Borrow, AGoalLineBecomesAGoalOfTheScorecardOrFailsWithItsMessage) {
  auto walk = goalFromLine("Walk 30 minutes, 4 days a week", "healthy");
  ASSERT_TRUE(walk.ok()) << walk.error();
  const plan::GoalDraft& draft = walk.value();
  EXPECT_EQ(draft.scorecardId, "healthy");
  EXPECT_FALSE(draft.name.empty());
  ASSERT_FALSE(draft.measures.empty());
  EXPECT_EQ(draft.measures.front().target, 4);
  const auto& areas = plan::builtInScorecard("healthy")->areas;
  EXPECT_NE(std::find(areas.begin(), areas.end(), draft.area), areas.end());
  EXPECT_GT(draft.weeks, 0);

  // Read for another scorecard, the goal is that scorecard's.
  auto saving = goalFromLine("Save $50 every week", "money");
  ASSERT_TRUE(saving.ok()) << saving.error();
  EXPECT_EQ(saving.value().scorecardId, "money");

  // The reader makes a goal of almost anything; a line with nothing in it is not read.
  auto vague = goalFromLine("hmm", "healthy");
  ASSERT_TRUE(vague.ok());
  EXPECT_EQ(vague.value().name, "Work on hmm");
  for (const char* line : {"", "   "}) {
    SCOPED_TRACE(line);
    auto failed = goalFromLine(line, "healthy");
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(),
              "Ostrel could not turn this line into a goal. Try saying what you will do and how "
              "often, like \"Walk 30 minutes, 4 days a week\".");
  }
}

TEST(Rank, FreeSlotsAndWhereAFirstRunOpens) {
  struct SlotRow {
    int active, free;
  } slots[] = {{0, 6}, {4, 2}, {6, 0}, {7, 0}};
  for (const auto& row : slots) EXPECT_EQ(freeSlots(row.active), row.free) << row.active;

  struct StepRow {
    int line;
    std::string name;
    Answers assessment;
    std::string step;
  } steps[] = {
      {__LINE__, "", {{"s-h-01", 5}}, "reflection"},
      {__LINE__, "   ", {}, "reflection"},
      {__LINE__, "Sam", {}, "knowme"},
      {__LINE__, "Sam", {{"s-m-01", 5}}, "knowme"},
      {__LINE__, "Sam", {{"s-h-01", 5}, {"s-h-02", -5}}, "borrow"},
  };
  for (const auto& row : steps) {
    SCOPED_TRACE(row.line);
    plan::Plan plan;
    plan.profile.name = row.name;
    plan.assessment = row.assessment;
    EXPECT_EQ(firstRunStep(plan), row.step);
  }
}

}  // namespace
}  // namespace tovrika::start
