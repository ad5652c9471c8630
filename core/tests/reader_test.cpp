/*
 * Tests for the goal-sentence reader, mostly as tables of rows that each carry __LINE__ so a
 * SCOPED_TRACE names the row that failed. readSentence turns a sentence and an optional scorecard
 * hint into a plan::GoalDraft. The Reader fixture pins today's date before each test and clears it
 * after, so deadline phrases such as "by June" turn into the same number of weeks on every run.
 * Other tests call topicTags, measureLabel, goalTopicTags, stem and stems directly. The last test
 * reaches the same reader through api::call, with JSON arguments and a JSON reply.
 */
#include "goals/reader/reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "api/door.h"
#include "plan/dates.h"

namespace tovrika::goals::reader {
namespace {

using plan::DraftMeasure;

// Each TEST_F here runs with the pinned date, so the expected weeks are fixed: rows expect 13 for
// "by June", 39 for "by December", 43 for "by the end of the year", and 12 where the sentence
// names no deadline.
class Reader : public ::testing::Test {
 protected:
  void SetUp() override { dates::setTodayOverride("2025-03-04"); }
  // Passing std::nullopt removes the pin; tests outside this fixture, such as ReaderDoor, set and
  // clear it themselves.
  void TearDown() override { dates::setTodayOverride(std::nullopt); }
};

// Builds an expected measure from its fields in order. start stays empty unless given, and in this
// file only moveNumber measures pass one, usually 0.0 for a count that starts from nothing.
DraftMeasure m(const char* kind, const char* role, const char* label, const char* unit,
               const char* period, double target, std::optional<double> start = std::nullopt) {
  DraftMeasure out;
  out.kind = kind;
  out.role = role;
  out.label = label;
  out.unit = unit;
  out.period = period;
  out.target = target;
  out.start = start;
  return out;
}

// The first measure the rows expect when a sentence gives nothing to count or time: days worked on
// it, three per week. It is followed by a feeling or number measure when the sentence has one, as
// in "Be happier" or "Lose 10 pounds by the end of the year", and it stands alone for an empty
// sentence.
const DraftMeasure kDefault = m("howOften", "do", "Days I worked on this", "days", "week", 3);

// One expected draft, filled by aggregate initialization in field order, so each row must list its
// values in exactly this sequence; hint goes to readSentence as its second argument.
struct DraftRow {
  int line;
  const char* sentence;
  std::optional<std::string> hint;
  const char* scorecardId;
  const char* area;
  const char* name;
  std::optional<std::string> libraryId;
  double weeks;
  const char* rhythm;
  std::vector<DraftMeasure> measures;
  const char* firstAction = nullptr;  // unchecked when null
  const char* want = nullptr;         // unchecked when null
};

// Reads row.sentence and checks every draft field against the row. why, alsoIn and communityId
// must be empty for every row, so no sentence in these tables may fill them.
void expectDraft(const DraftRow& row) {
  SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
  const plan::GoalDraft draft = readSentence(row.sentence, row.hint);
  EXPECT_EQ(draft.scorecardId, row.scorecardId);
  EXPECT_EQ(draft.area, row.area);
  EXPECT_EQ(draft.name, row.name);
  EXPECT_EQ(draft.libraryId, row.libraryId);
  EXPECT_EQ(draft.weeks, row.weeks);
  EXPECT_EQ(draft.rhythm, row.rhythm);
  EXPECT_EQ(draft.why, "");
  EXPECT_FALSE(draft.alsoIn.has_value());
  EXPECT_FALSE(draft.communityId.has_value());
  if (row.firstAction) {
    EXPECT_EQ(draft.firstAction, std::optional<std::string>(row.firstAction));
  }
  if (row.want) {
    EXPECT_EQ(draft.want, row.want);
  }
  // ASSERT_EQ returns from expectDraft on a size mismatch, so the loop below never indexes past
  // draft.measures, while the caller's loop still goes on to the next row.
  ASSERT_EQ(draft.measures.size(), row.measures.size());
  for (std::size_t i = 0; i < row.measures.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "measure " << i);
    const DraftMeasure& got = draft.measures[i];
    const DraftMeasure& want = row.measures[i];
    EXPECT_EQ(got.kind, want.kind);
    EXPECT_EQ(got.role, want.role);
    EXPECT_EQ(got.label, want.label);
    EXPECT_EQ(got.unit, want.unit);
    EXPECT_EQ(got.period, want.period);
    // Only target gets the four-ulp tolerance of EXPECT_DOUBLE_EQ; start is an optional<double>
    // and must match exactly, including being empty.
    EXPECT_DOUBLE_EQ(got.target, want.target);
    EXPECT_EQ(got.start, want.start);
  }
}

TEST_F(Reader, TheQuickExamples) {
  // Worked examples. "Save 1,500 dollars" has no deadline, so over the default 12 weeks it expects
  // 1500 / 12 = 125 dollars a week, plus a total of 1500 counted from 0. "Walk every day" appears
  // twice: with the money hint it lands in Earn with seven walking days a week and no library
  // link, and without a hint it links to the daily-steps entry with 7000 steps a day. The empty
  // sentence yields "My new goal" with kDefault alone and an empty want.
  const DraftRow rows[] = {
      {__LINE__,
       "Walk 10,000 steps a day",
       std::nullopt,
       "healthy",
       "My Body",
       "Walk 10,000 steps a day",
       "h-walk-daily-steps",
       12,
       "daily",
       {m("howMuch", "do", "Steps per day", "steps", "day", 10000)},
       "Check how many steps I take on a normal day",
       "I want to walk 10,000 steps a day."},
      {__LINE__,
       "Be in bed by 10:30 five nights a week",
       std::nullopt,
       "healthy",
       "My Mind",
       "Be in bed",
       "h-bed-on-time",
       12,
       "daily",
       {m("howOften", "do", "Nights in bed on time", "nights", "week", 5),
        m("howItFeels", "get", "How rested I feel", "rating", "week", 80)},
       "Set a phone alarm for 30 minutes before bedtime"},
      {__LINE__,
       "Keep drinks to four a week",
       std::nullopt,
       "healthy",
       "Feed Me",
       "Keep drinks to four a week",
       std::nullopt,
       12,
       "twiceWeekly",
       {m("stayUnder", "do", "Drinks this week", "drinks", "week", 4)},
       "Count my drinks in a normal week"},
      {__LINE__,
       "Call Mom twice a week",
       std::nullopt,
       "people",
       "Family",
       "Call Mom twice a week",
       "p-call-family",
       12,
       "twiceWeekly",
       {m("howOften", "do", "Calls to family", "calls", "week", 2)},
       "Pick two regular times each week for a call"},
      {__LINE__,
       "Host a dinner by December",
       std::nullopt,
       "people",
       "Friends",
       "Host a dinner",
       "p-host-a-meal",
       39,
       "weekly",
       {m("doneOrNot", "do", "Get-together hosted", "done", "week", 1)},
       "Pick a date and text three friends"},
      {__LINE__,
       "Save 1,500 dollars for surprises",
       std::nullopt,
       "money",
       "Save",
       "Save 1,500 dollars for surprises",
       std::nullopt,
       12,
       "weekly",
       {m("howMuch", "do", "Dollars saved this week", "dollars", "week", 125),
        m("moveNumber", "get", "Dollars saved so far", "dollars", "week", 1500, 0.0)},
       "Choose the day each week I will move money into savings"},
      {__LINE__,
       "Finish my certificate by June",
       std::nullopt,
       "better",
       "Learn",
       "Finish my certificate",
       std::nullopt,
       13,
       "weekly",
       {m("doneOrNot", "do", "Finish my certificate", "done", "week", 1)},
       "Write down the first small step"},
      {__LINE__,
       "Be happier",
       std::nullopt,
       "healthy",
       "My Body",
       "Be happier",
       std::nullopt,
       12,
       "twiceWeekly",
       {kDefault, m("howItFeels", "get", "How happy I feel", "rating", "week", 80)},
       "Choose a day and time to start",
       "I want to be happier."},
      {__LINE__,
       "Be 80% happy with my job",
       std::nullopt,
       "better",
       "Work",
       "Feel good about my job",
       std::nullopt,
       12,
       "twiceWeekly",
       {kDefault, m("howItFeels", "get", "How I feel about my job", "rating", "week", 80)}},
      {__LINE__,
       "Lose 10 pounds by the end of the year",
       std::nullopt,
       "healthy",
       "My Body",
       "Lose 10 pounds",
       std::nullopt,
       43,
       "twiceWeekly",
       {kDefault, m("moveNumber", "get", "Pounds lost so far", "pounds", "week", 10, 0.0)}},
      {__LINE__,
       "",
       std::nullopt,
       "healthy",
       "My Body",
       "My new goal",
       std::nullopt,
       12,
       "twiceWeekly",
       {kDefault},
       "Choose a day and time to start",
       ""},
      {__LINE__,
       "Walk every day",
       "money",
       "money",
       "Earn",
       "Walk every day",
       std::nullopt,
       12,
       "daily",
       {m("howOften", "do", "Days I walked", "days", "week", 7)}},
      {__LINE__,
       "Walk every day",
       std::nullopt,
       "healthy",
       "My Body",
       "Walk every day",
       "h-walk-daily-steps",
       12,
       "daily",
       {m("howMuch", "do", "Steps per day", "steps", "day", 7000)},
       "Check how many steps I take on a normal day"},
  };
  for (const DraftRow& row : rows) expectDraft(row);
}

// A count to reach by a date keeps its number when it says what is counted; a bare count
// by a date, a one-time goal, and a one-time goal's rhythm word all give a goal to finish.
TEST_F(Reader, DeadlinesAndOneTimeGoals) {
  struct Row {
    int line;
    const char* sentence;
    const char* lastKind;
    const char* lastUnit;
    double weeks;
  };
  // "Read 20 novels" keeps its 20 because "novels" names what is counted, while "Go from 0 to 10"
  // has no unit and becomes a goal to finish. "within 6 weeks" sets the weeks from the phrase
  // itself rather than from the pinned date.
  const Row rows[] = {
      {__LINE__, "Lose 10 pounds by the end of the year", "moveNumber", "pounds", 43},
      {__LINE__, "Read 20 novels by June", "moveNumber", "novels", 13},
      {__LINE__, "Go from 0 to 10 by June", "doneOrNot", "done", 13},
      {__LINE__, "Fix the fence every week", "doneOrNot", "done",
       12},  // one-off: soft guess dropped
      {__LINE__, "Finish my certificate within 6 weeks", "doneOrNot", "done", 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
    const plan::GoalDraft draft = readSentence(row.sentence);
    // The ASSERT comes first because back() on an empty vector is undefined; a failure here also
    // skips the remaining rows of this test.
    ASSERT_FALSE(draft.measures.empty());
    EXPECT_EQ(draft.measures.back().kind, row.lastKind);
    EXPECT_EQ(draft.measures.back().unit, row.lastUnit);
    EXPECT_EQ(draft.weeks, row.weeks);
  }
}

// Units as people abbreviate them, amounts that were multiplied, and a money sentence's
// name. The target is compared exactly: the float error of multiplying a decimal fraction
// is within the few last bits that EXPECT_DOUBLE_EQ forgives.
TEST_F(Reader, UnitsAmountsAndTheirNames) {
  struct Row {
    int line;
    const char* sentence;
    const char* name;
    std::optional<std::string> libraryId;
    DraftMeasure last;  // the draft's last measure
  };
  // "$8.05k" is 8.05 × 1000 = 8050 and "2.3 hundred" is 2.3 × 100 = 230; each money amount becomes
  // a dollars total counted from 0. "Read 1.1 hours a day" links to the reading library entry, so
  // its last measure is that entry's three books rather than anything from the sentence. "m" and
  // "mi" come out as meters and miles, while "kg" and "bpm" stay as written.
  const Row rows[] = {
      {__LINE__, "Save $1,234.56 by June", "Save $1,234.56", std::nullopt,
       m("moveNumber", "get", "Dollars saved so far", "dollars", "week", 1234.56, 0.0)},
      {__LINE__, "Save $8.05k", "Save $8.05k", std::nullopt,
       m("moveNumber", "get", "Dollars saved so far", "dollars", "week", 8050, 0.0)},
      {__LINE__, "Save 2.3 hundred dollars", "Save 2.3 hundred dollars", std::nullopt,
       m("moveNumber", "get", "Dollars saved so far", "dollars", "week", 230, 0.0)},
      {__LINE__, "Read 1.1 hours a day", "Read 1.1 hours a day", "b-read-every-day",
       m("moveNumber", "get", "Books finished", "books", "week", 3, 0.0)},
      {__LINE__, "Lose 5 kg by June", "Lose 5 kg", std::nullopt,
       m("moveNumber", "get", "Kg lost so far", "kg", "week", 5, 0.0)},
      {__LINE__, "Swim 400 m a day", "Swim 400 m a day", std::nullopt,
       m("howMuch", "do", "Meters I swam", "meters", "day", 400)},
      {__LINE__, "Run 5 mi a week", "Run 5 mi a week", std::nullopt,
       m("howMuch", "do", "Miles I ran", "miles", "week", 5)},
      {__LINE__, "Keep my bpm under 70", "Keep my bpm", std::nullopt,
       m("stayUnder", "do", "Bpm this week", "bpm", "week", 70)},
      // "within" names no unit, so the number by a date is no count to reach.
      {__LINE__, "Lower my resting heart rate to 60 within 3 months", "Lower my resting heart rate",
       "h-move-4-days", m("howItFeels", "get", "How much energy I have", "rating", "week", 80)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
    const plan::GoalDraft draft = readSentence(row.sentence);
    EXPECT_EQ(draft.name, row.name);
    EXPECT_EQ(draft.libraryId, row.libraryId);
    ASSERT_FALSE(draft.measures.empty());
    const DraftMeasure& got = draft.measures.back();
    EXPECT_EQ(got.kind, row.last.kind);
    EXPECT_EQ(got.label, row.last.label);
    EXPECT_EQ(got.unit, row.last.unit);
    EXPECT_EQ(got.period, row.last.period);
    EXPECT_EQ(got.target, row.last.target);
    EXPECT_EQ(got.start, row.last.start);
  }
  // Hours read as the library's minutes: 1.1 × 60 without its float error.
  const plan::GoalDraft reading = readSentence("Read 1.1 hours a day");
  // The hours measure is expected first and the library's books measure last, so front() here and
  // back() in the table check different measures of the same draft.
  ASSERT_FALSE(reading.measures.empty());
  EXPECT_EQ(reading.measures.front().unit, "minutes");
  EXPECT_EQ(reading.measures.front().target, 66);
}

// A hint that is not a scorecard id leaves the reader's own choice, people for a call to family. A
// valid id replaces that choice even when the words point elsewhere.
TEST_F(Reader, AHintThatIsNoScorecardIsIgnored) {
  EXPECT_EQ(readSentence("Call Mom twice a week", "nonsense").scorecardId, "people");
  EXPECT_EQ(readSentence("Call Mom twice a week", "better").scorecardId, "better");
}

// Compares whole drafts with GoalDraft's operator==, so every field, including those expectDraft
// skips, must come out the same on two reads of the same sentence.
TEST_F(Reader, TheSameSentenceGivesTheSameDraft) {
  EXPECT_EQ(readSentence("Run 3 times a week by summer"),
            readSentence("Run 3 times a week by summer"));
}

// EXPECT_EQ on vectors is order-sensitive, so each row fixes both which tags appear and their
// order. An optional scorecard id narrows the result: "Walk and run, walking with friends" gives
// movement and friends, but only movement under "healthy".
TEST(TopicTags, StrongestFirstTiesInRuleOrder) {
  struct Row {
    int line;
    const char* text;
    std::optional<std::string> scorecardId;
    std::vector<std::string> tags;
  };
  const Row rows[] = {
      {__LINE__, "Call Mom twice a week", std::nullopt, {"family", "reachout"}},
      {__LINE__, "Walk and run, walking with friends", std::nullopt, {"movement", "friends"}},
      {__LINE__, "Walk and run, walking with friends", "healthy", {"movement"}},
      {__LINE__, "Sleep well and meditate", std::nullopt, {"sleep", "stress"}},
      {__LINE__, "Spend more time with my kids", std::nullopt, {"family"}},  // no spending here
      {__LINE__, "Spend less on takeout", std::nullopt, {"spending", "food"}},
      {__LINE__, "Book a trip", std::nullopt, {}},
      {__LINE__, "Read a book", std::nullopt, {"reading"}},
      {__LINE__, "Run a 10k", std::nullopt, {"movement"}},
      // Alternatives whose first letters are optional or grouped.
      {__LINE__, "Do 20 pushups", std::nullopt, {"strength"}},
      {__LINE__, "Work out before work", std::nullopt, {"movement", "career"}},
      {__LINE__, "Pay down the loan", std::nullopt, {"debt"}},
      {__LINE__, "Hydrate more", std::nullopt, {"water"}},
      {__LINE__, "Set boundaries and say no", std::nullopt, {"boundaries"}},
      {__LINE__, "", std::nullopt, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.text);
    EXPECT_EQ(topicTags(row.text, row.scorecardId), row.tags);
  }
}

// A text of any length is read to its end: a topic in its last words counts, and a pasted
// run of digits, however long, neither hides what follows nor overflows the stack.
TEST(TopicTags, ALongTextIsReadToItsEnd) {
  // 400 copies of "note " put 2000 characters before the topic. grouped is "1" followed by 50000
  // ",000" groups, 200001 characters in all.
  std::string notes;
  for (int i = 0; i < 400; ++i) notes += "note ";
  std::string grouped = "1";
  for (int i = 0; i < 50000; ++i) grouped += ",000";
  struct Row {
    int line;
    std::string text;
    std::vector<std::string> tags;
  };
  // Each digit run is 200000 characters long. A tag after it must still be found, and the run of
  // fives glued to "k run" must still give movement.
  const Row rows[] = {
      {__LINE__, notes + "call mom", {"family", "reachout"}},
      {__LINE__, std::string(200000, '7') + " walk the dog", {"movement"}},
      {__LINE__, std::string(200000, '5') + "k run", {"movement"}},
      {__LINE__, grouped + " steps, then save", {"saving", "movement"}},
      // Still a number before a time word: time, not money spent.
      {__LINE__, "spend " + std::string(200000, '7') + " hours", {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(topicTags(row.text), row.tags);
  }
}

TEST(MeasureLabel, FromKindUnitPeriodAndTheNamesVerb) {
  struct Row {
    int line;
    DraftMeasure measure;
    const char* name;
    const char* thing;
    const char* label;
    // Only the howItFeels rows set text, and their values have a space at each end like this
    // default.
    const char* text = " ";
  };
  const Row rows[] = {
      {__LINE__, m("howOften", "do", "", "times", "week", 3), "Swim 3 times a week", "",
       "Times I swam"},
      {__LINE__, m("howOften", "do", "", "mornings", "week", 7), "Write every morning", "",
       "Mornings I wrote"},
      {__LINE__, m("howOften", "do", "", "times", "week", 2), "Visit grandma", "",
       "Times I did it"},  // a verb whose simple past is not used
      {__LINE__, m("howOften", "do", "", "days", "week", 2), "Floss", "", "Days I did it"},
      {__LINE__, m("howOften", "do", "", "letters", "week", 2), "Write letters", "",
       "Letters this week"},
      {__LINE__, m("howOften", "do", "", "letters", "day", 2), "Write letters", "",
       "Letters per day"},
      {__LINE__, m("howMuch", "do", "", "", "day", 2), "Walk", "", "Amount per day"},
      {__LINE__, m("howMuch", "do", "", "dollars", "week", 40), "Save 40 dollars", "",
       "Dollars saved this week"},
      {__LINE__, m("howMuch", "do", "", "dollars", "day", 5), "Donate daily", "",
       "Dollars given per day"},
      {__LINE__, m("howMuch", "do", "", "dollars", "week", 5), "Invest weekly", "",
       "Dollars this week"},
      {__LINE__, m("howMuch", "do", "", "steps", "day", 5000), "Walk 5000 steps", "",
       "Steps I walked"},
      {__LINE__, m("howMuch", "do", "", "minutes", "day", 20), "Spend 20 minutes outside", "",
       "Minutes I spent"},
      {__LINE__, m("howMuch", "do", "", "pages", "day", 20), "Learn 20 pages", "", "Pages per day"},
      {__LINE__, m("stayUnder", "do", "", "cups", "day", 2), "Limit coffee", "coffee",
       "Cups of coffee per day"},
      {__LINE__, m("stayUnder", "do", "", "drinks", "week", 4), "Keep drinks to four", "drinks",
       "Drinks this week"},
      {__LINE__, m("stayUnder", "do", "", "times", "week", 4), "Limit takeout", "takeout",
       "Takeout this week"},
      {__LINE__, m("stayUnder", "do", "", "dollars", "week", 50), "Limit takeout", "takeout",
       "Dollars spent on takeout this week"},
      {__LINE__, m("stayUnder", "do", "", "hours", "day", 2), "Limit screen time", "screen time",
       "Hours of screen time per day"},
      {__LINE__, m("stayUnder", "do", "", "times", "day", 2), "Snack less", "", "Times per day"},
      {__LINE__, m("stayUnder", "do", "", "drinks", "week", 3), "Drink less", "",
       "Drinks this week"},
      {__LINE__, m("moveNumber", "get", "", "pounds", "week", 10, 0.0), "Lose 10 pounds", "",
       "Pounds lost so far"},
      {__LINE__, m("moveNumber", "get", "", "kg", "week", 5, 0.0), "Lose 5 kg", "",
       "Kg lost so far"},
      {__LINE__, m("stayUnder", "do", "", "bpm", "week", 70), "Keep my bpm", "bpm",
       "Bpm this week"},
      {__LINE__, m("moveNumber", "get", "", "books", "week", 20, 0.0), "Finish 20 books", "",
       "Books finished so far"},
      {__LINE__, m("moveNumber", "get", "", "books", "week", 20, 0.0), "Collect 20 books", "",
       "Books so far"},
      {__LINE__, m("moveNumber", "get", "", "bpm", "week", 65, 80.0),
       "Get my resting heart rate from 80 to 65", "", "Resting heart rate from to"},
      {__LINE__, m("moveNumber", "get", "", "", "week", 10, 0.0), "Go the 10", "", "My number"},
      {__LINE__, m("howItFeels", "get", "", "rating", "week", 80), "Sleep well", "",
       "How rested I feel", " sleep well "},
      {__LINE__, m("howItFeels", "get", "", "rating", "week", 80), "Enjoy it", "",
       "How happy I feel", " enjoy it "},
      {__LINE__, m("howItFeels", "get", "", "rating", "week", 80), "Be kind", "",
       "How I feel about it", " be kind "},
      {__LINE__, m("doneOrNot", "do", "", "done", "week", 1), "Fix the sink", "", "Fix the sink"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    // measureLabel takes name before text and thing last, an order that differs from the Row's
    // fields.
    EXPECT_EQ(measureLabel(row.measure, row.name, row.text, row.thing), row.label);
  }
}

// A goal whose libraryId is found takes that entry's tags, so "Walk every day" linked to
// p-call-family gives family and reachout, not movement.
TEST(GoalTopicTags, LibraryTagsFirstThenTheGoalsOwnWords) {
  plan::Goal linked;
  linked.scorecardId = "people";
  linked.name = "Walk every day";
  linked.libraryId = "p-call-family";
  EXPECT_EQ(goalTopicTags(linked), (std::vector<std::string>{"family", "reachout"}));

  plan::Goal own = linked;
  own.libraryId = "no-such-goal";  // a stale link reads the goal's own words
  own.name = "Walk with friends";
  own.want = "I want to walk with my sister and my friends.";
  // With no library entry the name and want are read; family can only come from the want here,
  // since the name holds no family word. Under people no movement tag appears, and under healthy
  // only movement does.
  EXPECT_EQ(goalTopicTags(own), (std::vector<std::string>{"family", "friends"}));
  own.scorecardId = "healthy";
  EXPECT_EQ(goalTopicTags(own), (std::vector<std::string>{"movement"}));
}

// As the rows show, "stories" becomes "story" but "pies" only "pie", "family" loses its y, "save"
// and "saved" meet at "sav", and "bed" stays whole.
TEST(Stem, EachStepOnTheOneBefore) {
  const std::pair<const char*, const char*> rows[] = {
      {"stories", "story"}, {"walks", "walk"},  {"glass", "glas"},     {"quickly", "quick"},
      {"walking", "walk"},  {"running", "run"}, {"saved", "sav"},      {"save", "sav"},
      {"bed", "bed"},       {"family", "fami"}, {"dinners", "dinner"}, {"pies", "pie"},
  };
  for (const auto& [word, stemmed] : rows) {
    SCOPED_TRACE(word);
    EXPECT_EQ(stem(word), stemmed);
  }
  // stems keeps only step and walk from this sentence, in that order; the pronoun, "want", "to",
  // the number, "every" and "day" give none.
  EXPECT_EQ(stems("I want to walk 10,000 steps every day"),
            (std::vector<std::string>{"step", "walk"}));
}

// Goes through api::call with a method name and a JSON argument string, then parses the reply,
// which carries ok and value. This test is not in the Reader fixture, so it pins and clears the
// date itself.
TEST(ReaderDoor, ReadsSentencesAndTagsAndNeverRefusesText) {
  auto ask = [](const char* method, const char* args) {
    return nlohmann::json::parse(api::call(method, args));
  };
  dates::setTodayOverride("2025-03-04");
  auto draft = ask("goals.readSentence", R"({"sentence":"Call Mom twice a week"})");
  ASSERT_EQ(draft["ok"], true);
  EXPECT_EQ(draft["value"]["libraryId"], "p-call-family");
  // A number given for sentence and for scorecardId is not refused: the reply is ok and holds the
  // default draft, "My new goal" in healthy.
  auto empty = ask("goals.readSentence", R"({"sentence":42,"scorecardId":7})");
  ASSERT_EQ(empty["ok"], true);
  EXPECT_EQ(empty["value"]["name"], "My new goal");
  EXPECT_EQ(empty["value"]["scorecardId"], "healthy");
  auto hinted = ask("goals.readSentence", R"({"sentence":"Walk every day","scorecardId":"money"})");
  EXPECT_EQ(hinted["value"]["area"], "Earn");
  // Under people, "Walk daily" adds no movement tag, leaving only the call's tags.
  auto tags = ask("goals.topicTags", R"({"text":"Call Mom. Walk daily","scorecardId":"people"})");
  EXPECT_EQ(tags["value"], nlohmann::json::array({"family", "reachout"}));
  // Missing text gives an empty array rather than an error.
  EXPECT_EQ(ask("goals.topicTags", "{}")["value"], nlohmann::json::array());
  // An unknown goalId is the one call here expected to give ok false.
  EXPECT_EQ(ask("goals.goalTopicTags", R"({"goalId":"nowhere"})")["ok"], false);
  dates::setTodayOverride(std::nullopt);
}

}  // namespace
}  // namespace tovrika::goals::reader
