// The words of a change record against the plan as it stands: every type, the cases where a
// change no longer fits, a batch's counting, the screen names of "open", and the chip and part
// note of a proposal.
#include "guidance/change_words.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "door_calls.h"
#include "plan/dates.h"
#include "plan/session.h"

namespace tovrika::guidance::change_words_tests {
namespace {

using Json = nlohmann::json;
using plan::Change;

// Fixed today for every changeWords call here; dates built from today depend on it, so a 3-week
// goal started on Mar 5 ends on Mar 26.
constexpr const char* kWordsToday = "2025-03-05";
// Expected words for a change that no longer fits: the no-fit sentence, an empty done line, and
// both applies and changesPlan false, in the field order effect, done, applies, changesPlan.
const ChangeWords kNoFit{"This no longer fits your plan.", "", false, false};

// Every goal runs from Jan 6 to Jun 30, so the Jun 30 end is the "from" date in moveDate words and
// the due date of done-or-not targets.
plan::Goal wordsGoal(const std::string& id, const std::string& name, const std::string& scorecard) {
  plan::Goal goal;
  goal.id = id;
  goal.name = name;
  goal.scorecardId = scorecard;
  goal.startDate = "2025-01-06";
  goal.endDate = "2025-06-30";
  return goal;
}

// Each measure counts per week, which is where "per week" in the target words comes from; role and
// label are fixed filler the words tests don't vary.
plan::Measure wordsMeasure(const std::string& id, const std::string& goalId,
                           const std::string& kind, double target, const std::string& unit) {
  plan::Measure measure;
  measure.id = id;
  measure.goalId = goalId;
  measure.kind = kind;
  measure.role = "do";
  measure.label = "Label " + id;
  measure.unit = unit;
  measure.period = "week";
  measure.target = target;
  return measure;
}

// Two goals, a measure of each kind the target words treat apart, one measure whose goal is
// gone, and Money and Me renamed by the person.
plan::Plan wordsPlan() {
  // Goals g1 and g2 sit on the healthy and people scorecards, which keep their built-in names
  // (Healthy Me, Me and People) because the plan has no setup for them.
  plan::Plan out;
  out.goals = {wordsGoal("g1", "Walk more", "healthy"), wordsGoal("g2", "Call Mom", "people")};
  // m4 names goal "gone", which the plan lacks, so a target change on it does not fit even though
  // the measure exists.
  out.measures = {wordsMeasure("m1", "g1", "howOften", 4, "times"),
                  wordsMeasure("m2", "g1", "doneOrNot", 1, ""),
                  wordsMeasure("m3", "g1", "stayUnder", 3, "sodas"),
                  wordsMeasure("m4", "gone", "howOften", 4, "times")};
  // A setup under the money key renames that scorecard, so adding a goal there and the route
  // scorecard.money both show Cash Calm.
  plan::ScorecardSetup money;
  money.name = "Cash Calm";
  money.question = "Is my money calm?";
  money.areas = {"Saving"};
  money.hue = "berry";
  out.scorecards = plan::Map<plan::ScorecardSetup>{{"money", money}};
  return out;
}

// An addAction change is worded only when goalId matches a goal in the plan; otherwise it comes
// back as no fit.
Change action(const std::string& goalId, const std::string& text) {
  Change change;
  change.type = "addAction";
  change.goalId = goalId;
  change.text = text;
  change.kind = "task";
  return change;
}

// A moveDate whose endDate equals the goal's current end, here 2025-06-30, changes nothing and is
// worded as no fit.
Change moveDate(const std::string& goalId, const std::string& endDate) {
  Change change;
  change.type = "moveDate";
  change.goalId = goalId;
  change.endDate = endDate;
  return change;
}

// setTarget fits only for a known measure whose goal still exists and whose target differs from
// the current one. For example, m1 at 4 going to 4 does not fit.
Change setTarget(const std::string& measureId, double target) {
  Change change;
  change.type = "setTarget";
  change.measureId = measureId;
  change.target = target;
  return change;
}

// goalId is optional; a Me Do is still worded when it has no goal or names a missing one, and then
// the goal part is left out. Scorecards and priority are fixed and do not show in the words.
Change meDo(const std::string& item, std::optional<std::string> goalId = std::nullopt) {
  Change change;
  change.type = "addMeDo";
  change.item = item;
  change.goalId = goalId;
  change.scorecards = plan::List<plan::Text>{"healthy"};
  change.priority = 8;
  return change;
}

// weeks shape the "over ..." part of the target sentence: 12 weeks reads as "3 months", while 6
// and 5 stay in weeks. Without a first measure there is no "My target" sentence at all.
Change addGoal(const std::string& name, const std::string& scorecard, double weeks,
               std::optional<plan::DraftMeasure> first = std::nullopt) {
  Change change;
  change.type = "addGoal";
  plan::GoalDraft draft;
  draft.scorecardId = scorecard;
  draft.name = name;
  draft.weeks = weeks;
  if (first) draft.measures.push_back(*first);
  change.draft = draft;
  return change;
}

// Reuses wordsMeasure with empty ids, which relies on plan::Measure converting to
// plan::DraftMeasure; a draft has no goal yet to point at.
plan::DraftMeasure draftMeasure(const std::string& kind, double target, const std::string& unit) {
  return wordsMeasure("", "", kind, target, unit);
}

// An open change carries only a route, and its words name the screen that screenName finds for it.
Change open(const std::string& route) {
  Change change;
  change.type = "open";
  change.route = route;
  return change;
}

// A change of type none is worded as opening the check-in, with applies true but changesPlan
// false.
Change none() {
  Change change;
  change.type = "none";
  return change;
}

Change batch(std::vector<Change> parts) {
  Change change;
  change.type = "batch";
  change.changes = std::move(parts);
  return change;
}

// line holds the row's __LINE__, so SCOPED_TRACE points a failure at the row that caused it.
struct WordsRow {
  int line;
  Change change;
  ChangeWords want;
};

// Each field is checked with its own EXPECT_EQ, so a failing row reports every field that differs,
// not just that the whole value differs.
void expectWords(const std::vector<WordsRow>& rows, const plan::Plan& plan) {
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    const ChangeWords got = changeWords(row.change, plan, kWordsToday);
    EXPECT_EQ(got.effect, row.want.effect);
    EXPECT_EQ(got.done, row.want.done);
    EXPECT_EQ(got.applies, row.want.applies);
    EXPECT_EQ(got.changesPlan, row.want.changesPlan);
  }
}

// An action keeps its own closing punctuation, gets a full stop when it has none, and loses
// trailing spaces. Target words depend on the measure kind: howOften reads as "N unit per week",
// stayUnder as "no more than N unit per week", and doneOrNot as "done by" the goal's end whatever
// the number.
TEST(ChangeWords, ChangesToAGoalAndItsMeasures) {
  expectWords(
      {
          {__LINE__,
           action("g1", "Walk to the shop"),
           {"Adds 1 Me Action to Walk more: Walk to the shop.", "Added 1 Me Action to Walk more",
            true, true}},
          // The person's own ending stays; no full stop is added after it.
          {__LINE__,
           action("g1", "Walk to the shop!"),
           {"Adds 1 Me Action to Walk more: Walk to the shop!", "Added 1 Me Action to Walk more",
            true, true}},
          {__LINE__,
           action("g2", "Who can I call today?"),
           {"Adds 1 Me Action to Call Mom: Who can I call today?", "Added 1 Me Action to Call Mom",
            true, true}},
          {__LINE__,
           action("g1", "Walk to the shop.  "),
           {"Adds 1 Me Action to Walk more: Walk to the shop.", "Added 1 Me Action to Walk more",
            true, true}},
          {__LINE__, action("gone", "Walk to the shop"), kNoFit},
          {__LINE__,
           moveDate("g1", "2025-07-28"),
           {"Moves the end date from Jun 30 to Jul 28.", "End date moved to Jul 28", true, true}},
          {__LINE__, moveDate("g1", "2025-06-30"), kNoFit},
          {__LINE__, moveDate("gone", "2025-07-28"), kNoFit},
          {__LINE__,
           setTarget("m1", 3),
           {"Changes my target from 4 times per week to 3 times per week. Past weeks are scored "
            "against the new target too, so their faces can change.",
            "My target is now 3 times per week", true, true}},
          // A raised limit, and a done-or-not target dated by the goal's end.
          {__LINE__,
           setTarget("m3", 4),
           {"Changes my target from no more than 3 sodas per week to no more than 4 sodas per "
            "week. Past weeks are scored against the new target too, so their faces can change.",
            "My target is now no more than 4 sodas per week", true, true}},
          {__LINE__,
           setTarget("m2", 2),
           {"Changes my target from done by Jun 30 to done by Jun 30. Past weeks are scored "
            "against the new target too, so their faces can change.",
            "My target is now done by Jun 30", true, true}},
          {__LINE__, setTarget("m1", 4), kNoFit},
          {__LINE__, setTarget("m9", 3), kNoFit},
          {__LINE__, setTarget("m4", 3), kNoFit},
      },
      wordsPlan());
}

// Scorecards without a setup in the plan (better, healthy, people) are named by their built-in
// names; money uses the person's name, Cash Calm.
TEST(ChangeWords, ChangesThatAddGoalsAndMeDos) {
  expectWords(
      {
          {__LINE__,
           addGoal("Save a cushion", "money", 12, draftMeasure("howMuch", 50, "$")),
           {"Adds the goal Save a cushion to Cash Calm. My target: $50 per week over 3 months.",
            "Goal added: Save a cushion", true, true}},
          {__LINE__,
           addGoal("Read more", "better", 6, draftMeasure("howOften", 3, "times")),
           {"Adds the goal Read more to A Better Me. My target: 3 times per week over 6 weeks.",
            "Goal added: Read more", true, true}},
          {__LINE__,
           addGoal("Read more", "better", 5, draftMeasure("howOften", 3, "times")),
           {"Adds the goal Read more to A Better Me. My target: 3 times per week over 5 weeks.",
            "Goal added: Read more", true, true}},
          // Done or not: due on the day a goal started today would end (3 weeks from today).
          {__LINE__,
           addGoal("Book a checkup", "healthy", 3, draftMeasure("doneOrNot", 1, "")),
           {"Adds the goal Book a checkup to Healthy Me. My target: done by Mar 26.",
            "Goal added: Book a checkup", true, true}},
          {__LINE__,
           addGoal("Be kind", "people", 4),
           {"Adds the goal Be kind to Me and People.", "Goal added: Be kind", true, true}},
          {__LINE__,
           meDo("Walk after lunch", "g1"),
           {"Adds 1 Me Do for Walk more: Walk after lunch.", "Added 1 Me Do", true, true}},
          {__LINE__,
           meDo("Walk after lunch?", "g1"),
           {"Adds 1 Me Do for Walk more: Walk after lunch?", "Added 1 Me Do", true, true}},
          // A Me Do whose goal has gone is still added, without the goal.
          {__LINE__,
           meDo("Walk after lunch", "gone"),
           {"Adds 1 Me Do: Walk after lunch.", "Added 1 Me Do", true, true}},
          {__LINE__,
           meDo("Walk after lunch"),
           {"Adds 1 Me Do: Walk after lunch.", "Added 1 Me Do", true, true}},
      },
      wordsPlan());
}

// Screen-only changes still apply, but changesPlan is false; none names the check-in, and open
// names its route's screen or falls back to "a screen".
TEST(ChangeWords, ChangesThatOnlyOpenAScreen) {
  expectWords(
      {
          {__LINE__,
           none(),
           {"Opens your check-in. Nothing is saved until you check in.", "", true, false}},
          {__LINE__,
           open("review"),
           {"Opens the weekly review. Nothing in your plan changes.", "", true, false}},
          {__LINE__,
           open("nowhere"),
           {"Opens a screen. Nothing in your plan changes.", "", true, false}},
      },
      wordsPlan());
  // A type changeWords does not handle gives exactly the no-fit words, compared as a whole value.
  Change unknown;
  unknown.type = "rename";
  EXPECT_EQ(changeWords(unknown, wordsPlan(), kWordsToday), kNoFit);
}

// A route is a screen name, optionally followed by a dot and an id. The screen name must match one
// of the listed names exactly, with the same case. A scorecard id takes that scorecard's name,
// whether built-in or renamed, and a goal id takes the goal's name. An id that is not found falls
// back to the generic phrase for that screen.
TEST(ChangeWords, ScreenNamesByRoute) {
  const struct {
    int line;
    std::string route, name;
  } rows[] = {
      {__LINE__, "home", "Home"},
      {__LINE__, "start", "Getting Started"},
      {__LINE__, "plans", "Tovrika"},
      {__LINE__, "scorecard", "the scorecard"},
      {__LINE__, "scorecard.healthy", "Healthy Me"},
      {__LINE__, "scorecard.money", "Cash Calm"},
      {__LINE__, "scorecard.nope", "the scorecard"},
      {__LINE__, "goal", "the goal"},
      {__LINE__, "goal.g2", "Call Mom"},
      {__LINE__, "goal.gone", "the goal"},
      {__LINE__, "newGoal", "the goal builder"},
      {__LINE__, "medos", "Me Dos"},
      {__LINE__, "notes", "Me Notes"},
      {__LINE__, "motivation", "Motivation"},
      {__LINE__, "review", "the weekly review"},
      {__LINE__, "approvals", "Ostrel"},
      {__LINE__, "trends", "Reports"},
      {__LINE__, "map", "How it connects"},
      {__LINE__, "community", "Community"},
      {__LINE__, "grovika", "Grovika"},
      {__LINE__, "download", "Get Tovrika"},
      {__LINE__, "settings", "Settings"},
      // Only the whole name before the first full stop counts.
      {__LINE__, "reviews", "a screen"},
      {__LINE__, "Home", "a screen"},
      {__LINE__, "", "a screen"},
      {__LINE__, ".home", "a screen"},
  };
  const plan::Plan plan = wordsPlan();
  for (const auto& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(screenName(row.route, plan), row.name);
  }
}

// Only parts that fit are counted. When every counted part adds a Me Do, a Me Action or a goal,
// the counts are listed in that order, whatever order the parts came in, with plurals and "and"
// before the last count. Any other counted type turns the words into "N change(s)". With nothing
// counted, including an empty batch, the result is no fit.
TEST(ChangeWords, BatchesCountWhatStillFits) {
  expectWords(
      {
          {__LINE__,
           batch({meDo("One"), meDo("Two"), meDo("Three")}),
           {"Adds 3 Me Dos.", "Added 3 Me Dos", true, true}},
          {__LINE__,
           batch({action("g1", "A"), meDo("One"), addGoal("Read", "better", 4), action("g2", "B")}),
           {"Adds 1 Me Do, 2 Me Actions and 1 goal.", "Added 1 Me Do, 2 Me Actions and 1 goal",
            true, true}},
          {__LINE__,
           batch({addGoal("Read", "better", 4), addGoal("Run", "healthy", 4)}),
           {"Adds 2 goals.", "Added 2 goals", true, true}},
          {__LINE__,
           batch({action("g1", "A"), meDo("One")}),
           {"Adds 1 Me Do and 1 Me Action.", "Added 1 Me Do and 1 Me Action", true, true}},
          // Another type among them: counted as changes.
          {__LINE__,
           batch({meDo("One"), moveDate("g1", "2025-07-28")}),
           {"Makes 2 changes to your plan.", "Made 2 changes", true, true}},
          {__LINE__,
           batch({meDo("One"), moveDate("g1", "2025-06-30")}),
           {"Adds 1 Me Do.", "Added 1 Me Do", true, true}},
          {__LINE__,
           batch({setTarget("m1", 3), moveDate("gone", "2025-07-28")}),
           {"Makes 1 change to your plan.", "Made 1 change", true, true}},
          // Only the parts that fit are counted.
          {__LINE__,
           batch({action("g1", "A"), action("gone", "B"), action("gone", "C")}),
           {"Adds 1 Me Action.", "Added 1 Me Action", true, true}},
          {__LINE__, batch({action("gone", "A"), moveDate("g1", "2025-06-30")}), kNoFit},
          {__LINE__, batch({}), kNoFit},
          // A batch that only opens a screen leaves the plan as it is.
          {__LINE__,
           batch({open("review")}),
           {"Makes 1 change to your plan.", "Made 1 change", true, false}},
      },
      wordsPlan());
}

// A proposal with no state set reads as Waiting. An approved proposal that has partial data reads
// as "Approved in part".
TEST(ChangeWords, ProposalStateWordsAndPartNote) {
  plan::Proposal proposal;
  EXPECT_EQ(proposalStateWords(proposal), "Waiting");
  proposal.state = "dismissed";
  EXPECT_EQ(proposalStateWords(proposal), "Dismissed");
  proposal.state = "approved";
  EXPECT_EQ(proposalStateWords(proposal), "Approved");
  // The first two Partial values come out in the note as "2 of 3 steps".
  proposal.partial = plan::Partial{2, 3, nullptr};
  EXPECT_EQ(proposalStateWords(proposal), "Approved in part");
  EXPECT_EQ(partNote(*proposal.partial), "Added 2 of 3 steps");
}

// The door call reads the plan from the session and today from the date override, so both are set
// before calling. This makes the JSON answer match the direct moveDate row above.
TEST(ChangeWords, ThroughTheDoor) {
  plan::putSessionPlan(wordsPlan());
  dates::setTodayOverride(kWordsToday);
  const Json words = testing_support::valueOf(
      "guidance.changeWords", {{"change", plan::toJson(moveDate("g1", "2025-07-28"))}});
  EXPECT_EQ(words, (Json{{"effect", "Moves the end date from Jun 30 to Jul 28."},
                         {"done", "End date moved to Jul 28"},
                         {"applies", true},
                         {"changesPlan", true}}));
  // A plain string in place of the change object is refused with ok false and an error naming the
  // argument.
  const Json refused = testing_support::answerOf("guidance.changeWords", {{"change", "moveDate"}});
  EXPECT_EQ(refused["ok"], false);
  EXPECT_EQ(refused["error"], "The argument \"change\" must be an object.");
  // Clears the date override so later tests go back to the real date.
  dates::setTodayOverride(std::nullopt);
}

}  // namespace
}  // namespace tovrika::guidance::change_words_tests
