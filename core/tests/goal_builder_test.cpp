/*
 * Tests the goal builder: the SMART check of a goal card letter by letter and its score summary,
 * length choices, filling a card from a draft or a library goal, adding measures, first step
 * ideas, turning a card into a draft, and the door calls that drive the builder with JSON. The
 * pure-function tests start from smartCard, which meets all five letters, and each row applies one
 * change through a plain function pointer. The GoalBuilderDoor fixture pins today to 2025-03-04
 * and installs a new plan before each test, then clears the override afterwards, so end dates and
 * saved states are predictable. Door tests call builder.*, views.goalCard and plan.dispatch in
 * sequence, each feeding the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "door_calls.h"
#include "goals/builder/card_view.h"
#include "goals/builder/goal_card.h"
#include "goals/builder/smart.h"
#include "goals/library/library.h"
#include "plan/plan.h"

namespace tovrika::goals::builder {
namespace {

using Json = nlohmann::json;
using testing_support::answerOf;
using testing_support::valueOf;

// Starts from newFormValue(kind, role), so any field not set here keeps that function's default.
// Target and start stay as typed text, and parsing happens only when the card is checked or
// drafted.
FormValue measure(std::string kind, std::string role, std::string label, std::string unit,
                  std::string period, std::string target, std::string start = "") {
  FormValue value = newFormValue(kind, role);
  value.label = std::move(label);
  value.unit = std::move(unit);
  value.period = std::move(period);
  value.target = std::move(target);
  value.start = std::move(start);
  return value;
}

// A card that meets all five letters; each row below spoils or changes one thing.
GoalCard smartCard() {
  GoalCard card;
  card.area = "My Body";
  card.name = "Get regular exercise";
  card.want = "Go to the gym four times per week";
  card.why = "I want more energy";
  card.weeks = 8;
  // A single "do" measure of 4 days a week, which passes both M and A.
  card.measures = {measure("howOften", "do", "Days I exercised", "days", "week", "4")};
  return card;
}

constexpr const char* kEnd = "2025-04-29";  // eight weeks after 2025-03-04

// Each row runs one change on smartCard and checks the met flag and text of one letter.
TEST(SmartCheck, EachLetterSaysWhatItFoundOrWhatIsMissing) {
  struct Row {
    int line;
    void (*change)(GoalCard&);
    int letter;  // 0 S, 1 M, 2 A, 3 R, 4 T
    bool met;
    const char* text;
  };
  // S depends on name and want together. The want is appended with its first letter lowered, and a
  // blank want leaves just the quoted name. The quoted name is trimmed at the ends but keeps inner
  // double spaces, as "Be  Happier" shows. "Be happier" passes when the want says what will be
  // done, and fails with "smile more" or with no want at all.
  const Row rows[] = {
      {__LINE__, [](GoalCard&) {}, 0, true,
       "\"Get regular exercise\": go to the gym four times per week"},
      {__LINE__, [](GoalCard& c) { c.want = "I will walk to work"; }, 0, true,
       "\"Get regular exercise\": I will walk to work"},
      {__LINE__, [](GoalCard& c) { c.want = " "; }, 0, true, "\"Get regular exercise\"."},
      {__LINE__, [](GoalCard& c) { c.want = "Éviter le sucre le soir"; }, 0, true,
       "\"Get regular exercise\": éviter le sucre le soir"},
      {__LINE__, [](GoalCard& c) { c.name = "  "; }, 0, false,
       "Give it a name that says what you will do."},
      {__LINE__,
       [](GoalCard& c) {
         c.name = "Be  Happier ";
         c.want = "smile more";
       },
       0, false,
       "\"Be  Happier\" says how you want to feel. Say what you will do to get there, under "
       "What I want to do."},
      {__LINE__,
       [](GoalCard& c) {
         c.name = "Get more sleep";
         c.want = "";
       },
       0, false,
       "\"Get more sleep\" says how you want to feel. Say what you will do to get there, under "
       "What I want to do."},
      {__LINE__, [](GoalCard& c) { c.name = "Be happier"; }, 0, true,
       "\"Be happier\": go to the gym four times per week"},
      {__LINE__,
       [](GoalCard& c) {
         c.name = "Exercise";
         c.want = "";
       },
       0, false, "Add a few words under What I want to do, so the goal says what you will do."},
      {__LINE__, [](GoalCard&) {}, 1, true, "Days I exercised: 4 days a week."},
      {__LINE__,
       [](GoalCard& c) {
         // "$1,500" is read despite the dollar sign and comma and shown back as 1,500.
         c.measures = {measure("howMuch", "do", "Saved", "dollars", "week", "$1,500")};
       },
       1, true, "Saved: 1,500 dollars a week."},
      {__LINE__,
       [](GoalCard& c) {
         c.measures = {measure("stayUnder", "do", "Drinks", "drinks", "day", "2")};
       },
       1, true, "Drinks: no more than 2 drinks a day."},
      {__LINE__,
       [](GoalCard& c) {
         // An unreadable start "seventy" is shown as from 0, while an empty start leaves out the
         // "from" part.
         c.measures = {measure("moveNumber", "do", "Pulse", "bpm", "week", "64", "seventy")};
       },
       1, true, "Pulse: from 0 to 64 bpm."},
      {__LINE__,
       [](GoalCard& c) {
         c.measures = {measure("moveNumber", "do", "Pulse", "bpm", "week", "64")};
       },
       1, true, "Pulse: to 64 bpm."},
      {__LINE__,
       [](GoalCard& c) { c.measures = {measure("howItFeels", "do", "Rested", "", "week", "80")}; },
       1, true, "Rested: a rating of 80 or better."},
      {__LINE__,
       [](GoalCard& c) { c.measures = {measure("doneOrNot", "do", "Passed", "", "week", "1")}; }, 1,
       true, "Passed: done by the end date."},
      {__LINE__, [](GoalCard& c) { c.measures[0].unit = ""; }, 1, false,
       "Add a way to know: a number to count and a target to aim for."},
      {__LINE__, [](GoalCard& c) { c.measures[0].unit = ""; }, 2, false,
       "Once there is a target, this checks that it fits the week."},
      {__LINE__, [](GoalCard& c) { c.measures[0].target = "9"; }, 2, false,
       "9 days a week is more than there are. Bring the target down to 7 or fewer."},
      {__LINE__,
       [](GoalCard& c) {
         c.measures[0].period = "day";
         c.measures[0].target = "2";
       },
       2, false, "2 days a day is more than there are. Bring the target down to 1 or fewer."},
      {__LINE__, [](GoalCard& c) { c.measures[0].target = "0"; }, 2, false,
       "A target of 0 means never. Aim for at least 1."},
      {__LINE__,
       [](GoalCard& c) {
         // A, traced on an added second measure: a rating target must be between 20 and 100, a
         // negative target cannot be met, and a card with only "get" measures fails for lack of
         // effort.
         c.measures.push_back(measure("howItFeels", "get", "", "", "week", "10"));
       },
       2, false, "A rating target sits between 20 and 100."},
      {__LINE__,
       [](GoalCard& c) { c.measures.push_back(measure("howMuch", "get", "", "", "week", "-5")); },
       2, false, "A target below 0 cannot be met. Make it 0 or more."},
      {__LINE__, [](GoalCard& c) { c.measures[0].role = "get"; }, 2, false,
       "Add a What I do measure: effort you control each week, so the result has something to "
       "follow."},
      {__LINE__, [](GoalCard& c) { c.weeks = 2; }, 2, true,
       "The target fits the week. A short goal: judge it after a few check-ins, not one."},
      {__LINE__, [](GoalCard&) {}, 2, true,
       "The target fits the week, and there is effort you control."},
      {__LINE__, [](GoalCard&) {}, 3, true, "Your why: I want more energy"},
      {__LINE__, [](GoalCard& c) { c.area = ""; }, 3, false, "Your why: I want more energy"},
      {__LINE__, [](GoalCard& c) { c.why = "energy"; }, 3, false,
       "It lives under My Body. Add your why, so the goal has a reason that comes back when it "
       "slips."},
      {__LINE__,
       [](GoalCard& c) {
         c.why = "";
         c.area = "";
       },
       3, false, "Pick an area and add your why."},
      {__LINE__, [](GoalCard&) {}, 4, true, "Ends Apr 29, with check-ins 2 times per week."},
      {__LINE__, [](GoalCard& c) { c.rhythm = "daily"; }, 4, true,
       "Ends Apr 29, with check-ins every day."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    GoalCard card = smartCard();
    row.change(card);
    // kEnd is passed as the end date, so T's text does not depend on today's date.
    const SmartCheck check = smartCheck(card, kEnd);
    // at() throws for an index outside 0 to 4, so a bad letter in a row fails loudly.
    const SmartLetter& letter = check.letters.at(row.letter);
    EXPECT_EQ(letter.met, row.met);
    EXPECT_EQ(letter.text, row.text);
  }
}

// The score counts met letters. 5 and 4 get their own lines, 2 and 3 share the "n of 5" line, and
// 1 gets a prompt to start filling in.
TEST(SmartCheck, TheSummaryFollowsTheScore) {
  struct Row {
    int line;
    void (*change)(GoalCard&);
    int score;
    const char* summary;
  };
  const Row rows[] = {
      {__LINE__, [](GoalCard&) {}, 5, "A SMART goal. Save it."},
      {__LINE__, [](GoalCard& c) { c.why = ""; }, 4, "Nearly there: one letter to go."},
      {__LINE__,
       [](GoalCard& c) {
         c.why = "";
         c.name = "Gym";
         c.want = "";
       },
       3, "3 of 5 so far. Keep going."},
      {__LINE__,
       [](GoalCard& c) {
         c.why = "";
         c.name = "Gym";
         c.want = "";
         c.measures[0].role = "get";
       },
       2, "2 of 5 so far. Keep going."},
      {__LINE__,
       [](GoalCard& c) {
         // Resets to a default card, so only a name and one default measure are set.
         c = GoalCard{};
         c.name = "Exercise";
         c.measures = {newFormValue()};
       },
       1, "Fill in the card and the letters light up as you go."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    GoalCard card = smartCard();
    row.change(card);
    const SmartCheck check = smartCheck(card, kEnd);
    EXPECT_EQ(check.score, row.score);
    EXPECT_EQ(check.summary, row.summary);
  }
}

// The six fixed lengths are always listed. A length not among them is inserted in week order: 9
// weeks lands between 2 and 3 months, 52 weeks at the end and 1 week at the front. 12 weeks
// matches "3 months", so nothing is added. Labels are not made singular, hence "1 weeks".
TEST(GoalCard, LengthChoicesAddAnOddLengthInItsPlace) {
  auto labels = [](double weeks) {
    std::vector<std::string> out;
    for (const Choice& choice : lengthChoices(weeks)) out.push_back(choice.label);
    return out;
  };
  EXPECT_EQ(labels(12), (std::vector<std::string>{"2 weeks", "1 month", "6 weeks", "2 months",
                                                  "3 months", "6 months"}));
  EXPECT_EQ(labels(9), (std::vector<std::string>{"2 weeks", "1 month", "6 weeks", "2 months",
                                                 "9 weeks", "3 months", "6 months"}));
  EXPECT_EQ(labels(52).back(), "52 weeks");
  EXPECT_EQ(labels(1).front(), "1 weeks");
}

// A sentence draft without a why keeps the typed why. Its alsoIn, minus its own scorecard
// "better", replaces the card's, so "people" is lost. Its lack of measures and first step clears
// those on the card.
TEST(GoalCard, FillingKeepsATypedWhyOnlyWhenTheDraftHasNone) {
  GoalCard typed = smartCard();
  typed.why = "My own reason";
  typed.alsoIn = {"people"};

  plan::GoalDraft sentence;
  sentence.scorecardId = "better";
  sentence.alsoIn = plan::List<plan::Text>{"better", "money"};
  sentence.name = "Read more";
  sentence.rhythm = "daily";
  sentence.weeks = 9;
  GoalCard filled = fillCard(typed, sentence);
  EXPECT_EQ(filled.why, "My own reason");
  EXPECT_EQ(filled.alsoIn, (std::vector<std::string>{"money"}));
  EXPECT_EQ(filled.firstAction, "");
  EXPECT_TRUE(filled.measures.empty());

  // A library draft brings its own why, length, rhythm, measures (targets as text) and first step,
  // and the filled card meets R.
  filled = fillCard(typed, libraryDraft(*libraryGoal("h-move-4-days")));
  EXPECT_EQ(filled.why, "I want more energy for the people and things I love.");
  EXPECT_EQ(filled.libraryId, "h-move-4-days");
  EXPECT_EQ(filled.weeks, 8);
  EXPECT_EQ(filled.rhythm, "twiceWeekly");
  ASSERT_EQ(filled.measures.size(), 2u);
  EXPECT_EQ(filled.measures[0].target, "4");
  EXPECT_EQ(filled.measures[1].target, "80");
  // The two filled measures get different keys so their rows can be told apart.
  EXPECT_NE(filled.measures[0].key, filled.measures[1].key);
  EXPECT_EQ(filled.firstAction, "Lay out workout clothes the night before");
  EXPECT_TRUE(smartCheck(filled, kEnd).letters[3].met);
}

TEST(GoalCard, AnotherWayToKnowIsAResultOnceThereIsEffort) {
  GoalCard card;
  card.measures = {measure("howOften", "get", "Days", "days", "week", "3")};
  // With only a "get" measure, the next measure added is a "do" rating with target 80. Once effort
  // exists, the one after is a "get".
  card = addMeasure(card);
  EXPECT_EQ(card.measures.back().role, "do");
  EXPECT_EQ(card.measures.back().kind, "howItFeels");
  EXPECT_EQ(card.measures.back().target, "80");
  card = addMeasure(card);
  EXPECT_EQ(card.measures.back().role, "get");
}

TEST(GoalCard, FirstStepIdeasComeFromTheLibraryLinkElseFromTheWords) {
  GoalCard card;
  card.libraryId = "h-walk-daily-steps";  // tags movement, outdoors
  // With a library link, the ideas are exactly the starter steps of the goal's first tag, here the
  // three "movement" steps.
  const std::vector<std::string> linked = firstStepIdeas(card);
  ASSERT_EQ(linked.size(), 3u);
  EXPECT_EQ(linked, std::vector<std::string>(starterSteps("movement")->begin(),
                                             starterSteps("movement")->end()));

  // Clearing the link makes firstStepIdeas read the name and want, where "bed" leads with the
  // sleep steps. Words naming no topic give an empty list.
  card.libraryId = std::nullopt;
  card.name = "Sleep better";
  card.want = "Be in bed by ten";
  const std::vector<std::string> read = firstStepIdeas(card);
  ASSERT_FALSE(read.empty());
  EXPECT_EQ(read.front(), starterSteps("sleep")->front());

  card.name = "Qwzx";
  card.want = "";
  EXPECT_TRUE(firstStepIdeas(card).empty());
}

TEST(GoalCard, TheDraftIsTrimmedAndLeavesAnEmptyFirstStepOut) {
  GoalCard card = smartCard();
  card.name = "  Get regular exercise ";
  card.why = " I want more energy\n";
  card.firstAction = "   ";
  card.measures[0].target = "$4";
  // draftOf trims name and why, turns a whitespace-only first step into an absent optional, and
  // parses the target "$4" to the number 4.
  const plan::GoalDraft draft = draftOf(card);
  EXPECT_EQ(draft.name, "Get regular exercise");
  EXPECT_EQ(draft.why, "I want more energy");
  EXPECT_FALSE(draft.firstAction);
  ASSERT_EQ(draft.measures.size(), 1u);
  EXPECT_EQ(draft.measures[0].target, 4);
}

class GoalBuilderDoor : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pins today so a new card's 12 weeks end on a known date, 2025-05-27.
    valueOf("dates.setTodayOverride", {{"date", "2025-03-04"}});
    // Each test starts from a new plan, so goals saved by earlier tests never fill a scorecard.
    valueOf("plan.put", {{"plan", valueOf("plan.new")}});
  }
  // A null date clears the override, so tests outside this fixture see the real date.
  void TearDown() override { valueOf("dates.setTodayOverride", {{"date", nullptr}}); }

  static Json card(const char* scorecardId) {
    return valueOf("builder.newCard", {{"scorecardId", scorecardId}});
  }
};

TEST_F(GoalBuilderDoor, ANewCardStartsInTheScorecardsFirstAreaWithOneEffortMeasure) {
  const Json fresh = card("money");
  EXPECT_EQ(fresh["scorecardId"], "money");
  // The area is compared with the first area of the scorecard as effectiveScorecard returns it for
  // "money".
  EXPECT_EQ(fresh["area"], plan::effectiveScorecard(std::nullopt, "money").areas.front());
  EXPECT_EQ(fresh["weeks"], 12);
  EXPECT_EQ(fresh["rhythm"], "twiceWeekly");
  ASSERT_EQ(fresh["measures"].size(), 1u);
  EXPECT_EQ(fresh["measures"][0]["kind"], "howOften");
  EXPECT_EQ(fresh["measures"][0]["role"], "do");
  EXPECT_EQ(fresh["measures"][0]["unit"], "days");
  // An unknown scorecard id falls back to "healthy" instead of failing.
  EXPECT_EQ(card("nonsense")["scorecardId"], "healthy");
}

TEST_F(GoalBuilderDoor, DraftingASentenceFillsTheCardFromTheLibrary) {
  // The sentence matches the library goal h-walk-daily-steps. Its measure target comes back as
  // plain text "10000", without the comma, and its first step is the library's.
  const Json filled = valueOf(
      "builder.fillFromSentence",
      {{"card", card("healthy")}, {"sentence", "Walk 10,000 steps a day"}, {"hint", "healthy"}});
  EXPECT_EQ(filled["libraryId"], "h-walk-daily-steps");
  EXPECT_EQ(filled["rhythm"], "daily");
  ASSERT_EQ(filled["measures"].size(), 1u);
  EXPECT_EQ(filled["measures"][0]["label"], "Steps per day");
  EXPECT_EQ(filled["measures"][0]["target"], "10000");
  EXPECT_EQ(filled["measures"][0]["period"], "day");
  EXPECT_EQ(filled["firstAction"], libraryGoal("h-walk-daily-steps")->firstAction);

  // A sentence that is only whitespace fills nothing and returns null.
  EXPECT_TRUE(valueOf("builder.fillFromSentence", {{"card", card("healthy")}, {"sentence", " \n "}})
                  .is_null());
}

TEST_F(GoalBuilderDoor, TheCardViewCountsProblemsAndHoldsTheDraftBackUntilThereAreNone) {
  Json draft = card("healthy");
  draft["name"] = "";
  draft["measures"] = Json::array({valueOf("builder.newFormValue", {{"kind", "howMuch"}})});
  draft["measures"][0]["label"] = "Steps";
  draft["measures"][0]["target"] = "7000";
  Json view = valueOf("views.goalCard", {{"card", draft}});
  // Two problems, a blank name and a missing unit, so no target words are shown and no draft is
  // offered. The end date is 84 days after 2025-03-04.
  EXPECT_EQ(view["problemCount"], 2);
  EXPECT_EQ(view["problemsLine"], "2 things above still need filling in.");
  EXPECT_EQ(view["nameProblem"], "Give your goal a short name, like \"Get regular exercise\".");
  EXPECT_EQ(view["rows"][0]["form"]["problems"]["unit"], "Add a unit, like days or minutes.");
  EXPECT_TRUE(view["rows"][0]["targetWords"].is_null());
  EXPECT_TRUE(view["draft"].is_null());
  EXPECT_EQ(view["endDate"], "2025-05-27");

  draft["name"] = "Walk more";
  draft["measures"][0]["unit"] = "steps";
  // Once both are filled the count is 0, the target reads with a thousands separator as "7,000
  // steps per day", and the draft is ready to save.
  view = valueOf("views.goalCard", {{"card", draft}});
  EXPECT_EQ(view["problemCount"], 0);
  EXPECT_EQ(view["rows"][0]["targetWords"], "7,000 steps per day");
  ASSERT_TRUE(view["draft"].is_object());
  const Json saved = valueOf("plan.dispatch",
                             {{"name", "addGoalFromDraft"}, {"args", {{"draft", view["draft"]}}}});
  // With room on the scorecard, the saved goal is active.
  EXPECT_EQ(saved["result"]["state"], "active");
}

TEST_F(GoalBuilderDoor, AFullScorecardWarnsAndTheSavedGoalWaitsInLater) {
  Json full = card("money");
  full["name"] = "Save more";
  full["measures"][0]["label"] = "Days I packed lunch";
  full["measures"][0]["target"] = "3";
  Json draft;
  // Saves the same card six times, taking a freshly built draft from the view each time.
  for (int i = 0; i < 6; ++i) {
    draft = valueOf("views.goalCard", {{"card", full}})["draft"];
    valueOf("plan.dispatch", {{"name", "addGoalFromDraft"}, {"args", {{"draft", draft}}}});
  }
  // The view reports the scorecard as full and warns that the next save goes to Later, using the
  // scorecard's display name.
  const Json view = valueOf("views.goalCard", {{"card", full}});
  const std::string name = plan::effectiveScorecard(std::nullopt, "money").name;
  EXPECT_TRUE(view["full"].get<bool>());
  EXPECT_EQ(view["fullLine"],
            "Six goals are already active in " + name + ", so this one will be saved to Later.");
  EXPECT_EQ(view["laterToast"], "Saved to Later. Six goals are already active in " + name + ".");
  const Json saved = valueOf("plan.dispatch",
                             {{"name", "addGoalFromDraft"}, {"args", {{"draft", view["draft"]}}}});
  EXPECT_EQ(saved["result"]["state"], "later");
}

TEST_F(GoalBuilderDoor, ChoosingAScorecardTakesItsFirstAreaAndLeavesAlsoCountsIn) {
  Json start = card("healthy");
  start["alsoIn"] = Json::array({"people", "better"});
  // Switching scorecard takes the new one's first area and removes the chosen scorecard from
  // alsoIn while keeping the rest.
  const Json chosen =
      valueOf("builder.chooseScorecard", {{"card", start}, {"scorecardId", "people"}});
  EXPECT_EQ(chosen["scorecardId"], "people");
  EXPECT_EQ(chosen["area"], plan::effectiveScorecard(std::nullopt, "people").areas.front());
  EXPECT_EQ(chosen["alsoIn"], Json::array({"better"}));
}

// Whatever is typed or pasted, a card either names a problem or saves a goal the plan keeps:
// the plan read back on the next start must pass its checker.
TEST_F(GoalBuilderDoor, WhatEverIsTypedTheSavedGoalPassesTheChecker) {
  struct Row {
    int line;
    const char* kind;
    const char* label;
    const char* unit;
    const char* target;
    const char* start;
    bool saves;
  };
  // Rows cover multi-byte UTF-8 labels and units, which save. Numbers that overflow or underflow a
  // double (1e400, 1e-400), "1.5k" and a non-ASCII digit are refused. Doubles at the edge of range
  // (1e308 and -1e308) save. "-0" saves with start 6 but not with start -0.
  const Row rows[] = {
      {__LINE__, "howMuch", "Saved \xF0\x9F\x92\xB0", "dollars", "$1,500", "", true},
      {__LINE__, "howMuch", "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D",
       "\xD7\xA6\xD7\xA2\xD7\x93\xD7\x99\xD7\x9D", "12", "", true},
      {__LINE__, "howMuch", "Saved", "dollars", "1e400", "", false},
      {__LINE__, "howMuch", "Saved", "dollars", "1.5k", "", false},
      {__LINE__, "howMuch", "Saved", "dollars", "\xD9\xA3", "", false},
      {__LINE__, "stayUnder", "Drinks", "drinks", "-0", "6", true},
      {__LINE__, "stayUnder", "Drinks", "drinks", "-0", "-0", false},
      {__LINE__, "moveNumber", "Weight", "kg", "1e308", "-1e308", true},
      {__LINE__, "howOften", "Gym", "days", "1e-400", "", false},
      {__LINE__, "howItFeels", "Calm", "", "99.5", "", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    Json card = valueOf("builder.newCard", {{"scorecardId", "money"}});
    // The name mixes multi-byte UTF-8 characters, so every saved row also tests names beyond
    // ASCII.
    card["name"] = "Keep going \xE2\x80\x94 \xE2\x80\x8F";
    card["measures"][0] = valueOf("builder.newFormValue", {{"kind", row.kind}});
    card["measures"][0]["label"] = row.label;
    card["measures"][0]["unit"] = row.unit;
    card["measures"][0]["target"] = row.target;
    card["measures"][0]["start"] = row.start;
    const Json view = valueOf("views.goalCard", {{"card", card}});
    // On a mismatch, prints the measure's problems to show why it was held back or let through.
    ASSERT_EQ(view["draft"].is_object(), row.saves) << view["rows"][0]["form"]["problems"].dump();
    if (!row.saves) {
      EXPECT_GT(view["problemCount"].get<int>(), 0);
      continue;
    }
    valueOf("plan.dispatch", {{"name", "addGoalFromDraft"}, {"args", {{"draft", view["draft"]}}}});
    const Json saved = valueOf("plan.get");
    // Round-trips the stored plan through dump and parse so the checker sees it as reread text; a
    // null answer means no complaint.
    EXPECT_TRUE(valueOf("plan.check", {{"value", Json::parse(saved.dump())}}).is_null());
    // The stored target never carries a negative sign bit, even for the rows typed as "-0".
    EXPECT_FALSE(std::signbit(saved["measures"].back()["target"].get<double>()));
  }
}

TEST_F(GoalBuilderDoor, RefusesACardItCannotRead) {
  struct Row {
    int line;
    const char* method;
    Json args;
  };
  // Broken inputs: an unknown measure kind, zero weeks, and a name given as a number instead of
  // text.
  Json badKind = card("healthy");
  badKind["measures"][0]["kind"] = "howLoud";
  Json badWeeks = card("healthy");
  badWeeks["weeks"] = 0;
  Json badName = card("healthy");
  badName["name"] = 7;
  // Each call, including one with no card at all, must answer ok false with an error string, not a
  // list of problems.
  const Row rows[] = {
      {__LINE__, "views.goalCard", Json::object()},
      {__LINE__, "views.goalCard", {{"card", badKind}}},
      {__LINE__, "views.goalCard", {{"card", badWeeks}}},
      {__LINE__, "views.goalCard", {{"card", badName}}},
      {__LINE__, "builder.chooseScorecard", {{"card", card("healthy")}, {"scorecardId", "fun"}}},
      {__LINE__, "builder.fillFromLibrary", {{"card", card("healthy")}, {"libraryId", "none"}}},
      {__LINE__, "builder.changeKind", {{"value", card("healthy")["measures"][0]}, {"kind", "x"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const Json answer = answerOf(row.method, row.args);
    EXPECT_FALSE(answer["ok"].get<bool>());
    EXPECT_TRUE(answer["error"].is_string());
  }
}

}  // namespace
}  // namespace tovrika::goals::builder
