/*
 * Checks how step texts are chosen for proposals. The general steps are handed out one goal at a
 * time across course corrections and the vital few, and vital-few Me Dos prefer a goal's open Me
 * Actions. Other tests cover stem matching at word starts, a goal's topics and the order of its
 * step texts. The ProposeSteps fixture adds four scored goals before each of its tests, while the
 * ProposeStems tests build their own goals and scoring indexes.
 */
#include <gtest/gtest.h>

#include "goals/library/library.h"
#include "guidance/steps.h"
#include "guidance/topics.h"
#include "propose_fixture.h"

namespace tovrika::guidance::propose_steps_tests {
namespace {

using namespace propose_fixture;

const std::string kSmallest = "Pick the smallest next step and do it today";
const std::string kCalendar = "Put 15 minutes for this goal on my calendar";
const std::string kTellOne = "Tell one person what I am working toward";

// g1's lowest score and the ranks given to g2..g4 keep both picks and corrections in the order g1
// to g4.
class ProposeSteps : public ProposeTest {
 protected:
  // Four goals behind pace, lowest score first in the order g1..g4.
  void SetUp() override {
    ProposeTest::SetUp();
    scoredGoal("g1", 10, 10);
    scoredGoal("g2", 20, 20, "healthy", 2);
    scoredGoal("g3", 30, 30, "healthy", 3);
    scoredGoal("g4", 40, 40, "healthy", 4);
  }
};

// The three general steps go in turn to g1, g2 and g3, each goal taking the first one it lacks, so
// g4 gets none. A vital-few proposal, when allowed, takes them first.
TEST_F(ProposeSteps, GeneralStepsGoOneGoalAtATimeUntilNoneIsLeft) {
  struct Row {
    int line;
    std::string ownActionOfG1;  // empty for none
    bool vitalFewAdmissible;
    std::vector<std::string> texts;  // the "Add a Me Action" text of g1..g4, empty for none
  };
  const Row rows[] = {
      {__LINE__, "", false, {kSmallest, kCalendar, kTellOne, ""}},
      // A step that is already one of the goal's Me Actions is not offered to it again, and
      // is no one else's to take either: it was never picked.
      {__LINE__,
       " pick the smallest next step and do it today! ",
       false,
       {kCalendar, kSmallest, kTellOne, ""}},
      // The vital few pick first and take all three general steps for g1..g3.
      {__LINE__, "", true, {"", "", "", ""}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan.actions.clear();
    plan.proposals.clear();
    // Even marked done, this action keeps its text from being offered to g1 again.
    if (!row.ownActionOfG1.empty()) addAction("g1", row.ownActionOfG1).done = true;
    // A dismissed vital-few proposal for this week keeps the vital few out of the run.
    if (!row.vitalFewAdmissible)
      addProposal("vitalFew", std::string("vital:") + kThisMonday, "dismissed");
    const auto raised = run();
    const auto corrections = ofKind(raised, "courseCorrection");
    ASSERT_EQ(corrections.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_EQ(corrections[i].goalId, "g" + std::to_string(i + 1));
      EXPECT_EQ(actionTextOf(corrections[i]), row.texts[i]) << "goal g" << i + 1;
    }
    if (row.vitalFewAdmissible) {
      const auto vital = ofKind(raised, "vitalFew");
      ASSERT_EQ(vital.size(), 1u);
      std::vector<std::string> items;
      // The vital-few option is a batch; each inner change carries one Me Do text.
      for (const auto& change : *vital[0].options[0].change.changes) items.push_back(*change.item);
      EXPECT_EQ(items, (std::vector<std::string>{kSmallest, kCalendar, kTellOne}));
    }
  }
}

// A pick takes the goal's first open Me Action and skips a finished task or a habit already done
// for its period. With none left, it falls back to the goal's step texts.
TEST_F(ProposeSteps, MeDoTextsPreferTheGoalsOpenMeActions) {
  addAction("g1", "Weekly stroll", "habit").repeat = "weekly";
  addAction("g1", "Finished task").done = true;
  addAction("g1", "Open task");
  addAction("g2", "Daily stretch", "habit").doneDates = {kToday};  // done for today
  addAction("g3", "Weekly call", "habit").repeat = "weekly";
  plan.actions.back().doneDates = {"2025-03-04"};  // done for this week
  const auto index = scoring::buildScoringIndex(plan.goals, plan.measures, plan.checkIns);
  const auto picks = vitalFewPicks(plan, index, kToday);
  ASSERT_EQ(picks.size(), 3u);
  EXPECT_EQ(picks[0].item, "Weekly stroll");
  EXPECT_EQ(picks[0].goalId, "g1");
  EXPECT_EQ(picks[0].priority, 8);
  EXPECT_EQ(picks[0].motivation, "Because");
  EXPECT_EQ(picks[0].scorecards, (std::vector<std::string>{"healthy"}));
  // g2's habit is done for today and g3's for the week: their first step texts instead.
  EXPECT_EQ(picks[1].item, kSmallest);
  // g3 gets the next general step because g2 already took the first one.
  EXPECT_EQ(picks[2].item, kCalendar);
}

// A stem matches only where a word starts: at the text's start or after a space, hyphen or comma,
// never after a letter, digit or underscore. A stem may itself hold a space.
TEST(ProposeStems, AStemMatchesOnlyAtTheStartOfAWord) {
  struct Row {
    int line;
    std::string text, stem;
    bool matches;
  };
  const Row rows[] = {
      {__LINE__, "running every day", "run", true},
      {__LINE__, "sunday brunch", "run", false},
      {__LINE__, "go for a run", "run", true},
      {__LINE__, "a re-run", "run", true},
      {__LINE__, "rerun", "run", false},
      {__LINE__, "my_run", "run", false},
      {__LINE__, "3run", "run", false},
      {__LINE__, "brunch, then run", "run", true},
      {__LINE__, "our date night", "date night", true},
      {__LINE__, "café", "fé", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(stemMatches(row.text, row.stem), row.matches);
  }
}

// A libraryId, or a name equal to a library goal's once spaces and punctuation are trimmed, gives
// that goal's tags. Otherwise words in the name and measure labels are matched against the home
// scorecard's topics, most hits first and at most two kept, and the alsoIn scorecards are tried in
// turn when none match.
TEST(ProposeStems, AGoalsTopicsComeFromItsLibraryGoalElseFromItsWords) {
  struct Row {
    int line;
    std::string name, libraryId, scorecard;
    std::vector<std::string> alsoIn;
    std::string measureLabel;
    std::vector<std::string> topics;
  };
  // The first library goal supplies the expected tags for the id and name rows.
  const goals::LibraryGoal& library = goals::libraryGoals().front();
  const Row rows[] = {
      {__LINE__, "Anything at all", library.id, "money", {}, "", library.tags},
      {__LINE__, "  " + library.name + "!", "", "money", {}, "", library.tags},
      {__LINE__, "Walk and sleep, nap", "", "healthy", {}, "", {"sleep", "movement"}},
      // Equal counts keep the scorecard's topic order; only two are kept.
      {__LINE__, "Sleep and walk", "", "healthy", {}, "", {"movement", "sleep"}},
      {__LINE__, "Walk, lift and sleep", "", "healthy", {}, "", {"movement", "strength"}},
      // Nothing in the home scorecard: the scorecards it also counts in, in turn.
      {__LINE__, "A budget", "", "healthy", {"money"}, "", {"budget"}},
      {__LINE__, "Call about the budget", "", "healthy", {"people", "money"}, "", {"reachout"}},
      {__LINE__, "Goal", "", "better", {}, "Pages read", {"reading"}},
      {__LINE__, "Goal", "", "healthy", {"people"}, "", {}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    plan::Goal goal;
    goal.id = "g";
    goal.name = row.name;
    goal.scorecardId = row.scorecard;
    goal.alsoIn = row.alsoIn;
    if (!row.libraryId.empty()) goal.libraryId = row.libraryId;
    std::vector<plan::Measure> measures;
    if (!row.measureLabel.empty()) {
      plan::Measure measure;
      measure.id = "m";
      measure.goalId = "g";
      measure.label = row.measureLabel;
      measures.push_back(measure);
    }
    // The index carries the goal's measures, whose labels count as words too.
    const auto index = scoring::buildScoringIndex({goal}, measures, {});
    EXPECT_EQ(goalTopics(goal, index), row.topics);
  }
}

// Step texts list each topic's starters in topic order, then the three general steps: movement's
// three at 0 to 2, sleep's at 3 to 5 and the general ones at 6 to 8.
TEST(ProposeStems, StepTextsAreTheTopicsStartersThenTheGeneralSteps) {
  plan::Goal goal;
  goal.id = "g";
  goal.name = "Sleep and walk";
  goal.scorecardId = "healthy";
  const auto index = scoring::buildScoringIndex({goal}, {}, {});
  const auto steps = stepTexts(goal, index);
  ASSERT_EQ(steps.size(), 9u);
  EXPECT_EQ(steps[0], (*goals::starterSteps("movement"))[0]);
  EXPECT_EQ(steps[3], (*goals::starterSteps("sleep"))[0]);
  EXPECT_EQ(steps[6], kSmallest);
  EXPECT_EQ(steps[8], kTellOne);
}

}  // namespace
}  // namespace tovrika::guidance::propose_steps_tests
