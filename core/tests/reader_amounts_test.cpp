/*
 * Tests the sentence reader's parts one at a time, on sentences passed through cleanSentence and
 * then normalise. It covers the rewrites normalise makes, the number-and-unit readings found in
 * the result, the period phrase, target rounding and month-to-week conversion, unit words, and the
 * single measure a sentence implies. It also checks weeks counted from date phrases against a
 * fixed today, and exact decimal formatting and multiplication. Every table row records __LINE__
 * so a failing check names its row.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "goals/reader/amounts.h"
#include "goals/reader/wording.h"

namespace tovrika::goals::reader {
namespace {

// Applies both passes, so every expectation below is written against normalised text, which is
// lower-cased and padded with one space at each end, not against the raw sentence.
std::string normalised(const std::string& sentence) {
  return normalise(cleanSentence(sentence));
}

TEST(Normalise, EachRewriteOnItsOwn) {
  struct Row {
    int line;
    const char* sentence;
    const char* text;
  };
  // Each row isolates one rewrite. Grouping commas go, shorthand such as $5k becomes 5000 dollars,
  // and spelled quantities become digits, so "an hour and a half" becomes 90 minutes. The 24-digit
  // row could not survive a trip through a double, so it shows that the digit string itself is
  // rewritten.
  const Row rows[] = {
      {__LINE__, "  Walk   10,000 Steps ", " walk 10000 steps "},
      {__LINE__, "Save 1,500,000", " save 1500000 "},
      {__LINE__, "Save $5k", " save 5000 dollars "},
      {__LINE__, "Save $ 2.5 k", " save 2500 dollars "},
      {__LINE__, "Spend $40 a week", " spend 40 dollars a week "},
      {__LINE__, "Walk 10k steps", " walk 10000 steps "},
      {__LINE__, "Run a 10k race", " run a 10k race "},  // k stays when no count word follows
      {__LINE__, "Save 50 bucks", " save 50 dollars "},
      {__LINE__, "Be 80% happy", " be 80 percent happy "},
      {__LINE__, "Read for half an hour", " read for 30 minutes "},
      {__LINE__, "Walk an hour and a half", " walk 90 minutes "},
      {__LINE__, "Walk one hour", " walk 1 hour "},
      {__LINE__, "See friends a couple of times a week", " see friends 2 times a week "},
      {__LINE__, "Call Mom once a week", " call mom 1 time a week "},
      {__LINE__, "Swim twice a week", " swim 2 times a week "},
      {__LINE__, "Do twenty-five push-ups", " do 25 push-ups "},
      {__LINE__, "Do thirty five squats", " do 35 squats "},
      {__LINE__, "Do ten two times", " do 10 2 times "},       // a pair below twenty is not summed
      {__LINE__, "Read twenty-pages", " read twenty-pages "},  // a hyphen keeps the word
      {__LINE__, "Save a hundred dollars", " save 100 dollars "},
      {__LINE__, "Save 2.5 thousand", " save 2500 "},
      {__LINE__, "Give three hundred dollars", " give 300 dollars "},
      {__LINE__, "Lift 3x a week", " lift 3 times a week "},
      {__LINE__, "Run 3 times/week", " run 3 times per week "},
      {__LINE__, "Stretch every weekday", " stretch 5 days a week "},
      {__LINE__, "Cook on weeknights", " cook 5 days a week "},
      {__LINE__, "Walk most days", " walk 5 days a week "},
      // Multiplying moves the point in the digits, so no floating-point error is written.
      {__LINE__, "Save $8.05k", " save 8050 dollars "},
      {__LINE__, "Save 2.3 hundred dollars", " save 230 dollars "},
      {__LINE__, "Walk 1.1k steps", " walk 1100 steps "},
      {__LINE__, "Save 1.23456 thousand", " save 1234.56 "},
      {__LINE__, "Save $0.5k", " save 500 dollars "},
      {__LINE__, "Save 007 hundred", " save 700 "},
      {__LINE__, "Save 0.0001 thousand", " save 0.1 "},
      {__LINE__, "Save 2.50 hundred", " save 250 "},
      {__LINE__, "Save $123456789012345678901234k", " save 123456789012345678901234000 dollars "},
      {__LINE__, "ÖFTER 10 Minuten", " öfter 10 minuten "},
      {__LINE__,
       "Walk\xC2\xA0 \xE2\x80\x83"
       "every\xE3\x80\x80"
       "day",
       " walk every day "},
      {__LINE__,
       "Don\xE2\x80\x99"
       "t snack",
       " don't snack "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(normalised(row.sentence), row.text);
  }
}

// Each sentence yields its (number, unit) readings in text order. A number with no unit word after
// it, such as 60 in "Reach 60 within 3 months", is read with an empty unit. Clock times, a year
// like 2025, ordinals, version strings and a day after a month name give no reading at all.
TEST(Readings, BlankClockTimesYearsOrdinalsAndMonthDays) {
  struct Row {
    int line;
    const char* sentence;
    std::vector<std::pair<double, std::string>> readings;
  };
  const Row rows[] = {
      {__LINE__, "Be in bed by 10:30 five nights a week", {{5, "nights"}}},
      {__LINE__, "Wake at 6am and walk 20 minutes", {{20, "minutes"}}},
      {__LINE__, "Wake at 6 pm", {}},
      {__LINE__, "Read 12 books in 2025", {{12, "books"}}},
      {__LINE__, "Walk 2000 steps", {{2000, "steps"}}},  // a year-like count keeps its unit
      {__LINE__, "Run on the 3rd and 15th", {}},
      {__LINE__, "Finish by june 15 and run 5 km", {{5, "km"}}},
      {__LINE__, "Drink 8 glasses of water", {{8, "glasses"}}},
      {__LINE__, "Walk 3 days a week", {{3, "days"}}},
      {__LINE__, "Write 500 new words", {{500, "words"}}},
      {__LINE__, "Eat 2 big salads", {{2, "salads"}}},  // a plain adjective is skipped
      {__LINE__, "Eat 2 big green salads", {{2, "greens"}}},
      {__LINE__, "Make 3 homemade dinners", {{3, "homemades"}}},  // no adjective ending: first word
      {__LINE__, "Make 3 colorful dinners", {{3, "dinners"}}},    // adjective ending: second word
      {__LINE__, "Try 2 new recipes a week", {{2, "recipes"}}},
      {__LINE__, "Save 20 percent", {{20, "percent"}}},
      {__LINE__, "Version 2.0.1 and v2", {}},
      {__LINE__, "Lose 5 kg of fat", {{5, "kg"}}},
      {__LINE__, "Swim 400 m freestyle a day", {{400, "meters"}}},  // a unit before other words
      {__LINE__, "Reach 60 within 3 months", {{60, ""}, {3, "months"}}},
      {__LINE__, "Do 5, then 6.", {{5, ""}, {6, ""}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
    std::vector<std::pair<double, std::string>> got;
    // Only the number and unit are compared here; where each reading sits in the text is checked
    // in the next test.
    for (const Reading& r : readings(normalised(row.sentence))) got.emplace_back(r.n, r.unit);
    EXPECT_EQ(got, row.readings);
  }
}

// The index is a byte offset into the normalised text, not into the sentence. Once the comma in
// 10,000 is gone, the number starts at 6 in " walk 10000 steps at 7:30 ", and the clock time adds
// no second reading.
TEST(Readings, IndexPointsAtTheNumberInTheText) {
  const std::string text = normalised("Walk 10,000 steps at 7:30");
  const auto found = readings(text);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(text.substr(found[0].index, 5), "10000");
}

// The first period phrase in the text decides, so "Read daily, review weekly" gives day. Words
// such as morning and weekend map to day and week, and a sentence with no phrase gives an empty
// string.
TEST(Period, FirstPeriodPhraseWins) {
  struct Row {
    int line;
    const char* sentence;
    const char* period;
  };
  const Row rows[] = {
      {__LINE__, "Walk every morning", "day"},
      {__LINE__, "Run 3 times a week", "week"},
      {__LINE__, "Save monthly", "month"},
      {__LINE__, "Call each weekend", "week"},
      {__LINE__, "Read daily, review weekly", "day"},
      {__LINE__, "Save 40 dollars per month", "month"},
      {__LINE__, "Walk away", ""},
      {__LINE__, "Walk a weekday", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(period(normalised(row.sentence)), row.period);
  }
}

// Unlike chipRound, which lets 0.12 fall to 0, targetRounding turns 0.05 into 0.25, and -3 gives
// 0. Its step grows with the number and halves go up, so 137.5 rises to 150 on a step of 25 and
// 1250 rises to 1300 on a step of 100.
TEST(TargetRounding, StepsGrowWithTheNumber) {
  const std::pair<double, double> rows[] = {
      {-3, 0},      {0, 0},       {0.05, 0.25}, {0.3, 0.25},  {0.375, 0.5},
      {0.75, 0.75}, {1.5, 2},     {2.49, 2},    {9.6, 10},    {12.5, 15},
      {12.4, 10},   {137.5, 150}, {137.4, 125}, {1250, 1300}, {1249, 1200},
  };
  for (const auto& [x, rounded] : rows) {
    SCOPED_TRACE(x);
    EXPECT_DOUBLE_EQ(targetRounding(x), rounded);
  }
  // These rows agree with a quarter of the monthly count rounded half up: 3 gives 0.75 and so 1,
  // and 10 gives 2.5 and so 3.
  EXPECT_DOUBLE_EQ(monthToWeek(3), 1);
  EXPECT_DOUBLE_EQ(monthToWeek(200), 50);
  EXPECT_DOUBLE_EQ(monthToWeek(10), 3);
}

// unitWord maps a word found after a number to the unit name stored on a measure. Aliases become
// one spelling, count nouns take their plural with the usual English endings, and trailing
// punctuation is stripped. Words that name no unit, such as day, the or a number, give an empty
// string.
TEST(UnitWord, AliasesPluralsAndNonWords) {
  const std::pair<const char*, const char*> rows[] = {
      {"mins", "minutes"},
      {"hr", "hours"},
      {"kilometres", "km"},
      {"km", "km"},
      {"lbs", "pounds"},
      {"percent", "percent"},
      {"coffee", "coffees"},
      {"berry", "berries"},
      {"day", ""},
      {"dish", "dishes"},
      {"box", "boxes"},
      {"toy", "toys"},
      {"new", ""},
      {"the", ""},
      {"12", ""},
      {"push-up!", "push-ups"},
      // Abbreviations: a word of their own, or kept as written, never a plural such as "kgs".
      {"kg", "kg"},
      {"kgs", "kg"},
      {"mg", "mg"},
      {"ml", "ml"},
      {"bpm", "bpm"},
      {"m", "meters"},
      {"g", "grams"},
      {"l", "liters"},
      {"mi", "miles"},
      {"secs", "seconds"},
      {"ft", "feet"},
      // Words after a number that name no unit.
      {"within", ""},
      {"without", ""},
      {"through", ""},
  };
  for (const auto& [word, unit] : rows) {
    SCOPED_TRACE(word);
    EXPECT_EQ(unitWord(word), unit);
  }
}

// Holds one expected measure per sentence; the defaulted fields let a row stop after the fields it
// needs.
struct GuessRow {
  int line;
  const char* sentence;
  const char* kind;  // "" for no guess
  const char* unit = "";
  const char* period = "";
  double target = 0;
  // In the rows, start is set only for moveNumber guesses, as the value the number moves from. It
  // is 0.0 when the sentence names only an end, and 3 in "from 3 to 1 coffees a day".
  std::optional<double> start = std::nullopt;
  // Set in the rows where the count comes from a period phrase alone with no number in the
  // sentence, such as 7 for "Journal nightly".
  bool soft = false;
  // Holds the thing being limited, in the rows that name one, such as coffee in "Limit coffee to 2
  // cups a day".
  const char* thing = "";
};

TEST(MeasureGuess, TheOneMeasureASentenceImplies) {
  // Monthly amounts become weekly ones, so $200 a month is a stayUnder of 50 a week and 3 times a
  // month becomes 1. Counts are bounded too: 12 days a week gives 7, and ratings of 47% and 5%
  // come out as 40 and 20.
  const GuessRow rows[] = {
      {__LINE__, "Walk 10k steps", "howMuch", "steps", "day", 10000},
      {__LINE__, "Save $5k", "moveNumber", "dollars", "week", 5000, 0.0},
      {__LINE__, "Do twenty-five push-ups", "howMuch", "push-ups", "day", 25},
      {__LINE__, "See friends a couple of times a week", "howOften", "times", "week", 2},
      {__LINE__, "Stretch every weekday", "howOften", "days", "week", 5},
      {__LINE__, "Be in bed by 10:30 five nights a week", "howOften", "nights", "week", 5},
      {__LINE__, "Run 3 times a month", "howOften", "times", "week", 1},
      {__LINE__, "Spend under $200 a month on takeout", "stayUnder", "dollars", "week", 50},
      {__LINE__,
       "Limit coffee to 2 cups a day",
       "stayUnder",
       "cups",
       "day",
       2,
       {},
       false,
       "coffee"},
      {__LINE__, "3 drinks or fewer a week", "stayUnder", "drinks", "week", 3},
      {__LINE__, "Just 1 soda a week", "howOften", "sodas", "week", 1},
      {__LINE__, "Only 1 soda a week, cut back", "stayUnder", "sodas", "week", 1},
      {__LINE__, "Sleep 7 hours", "howMuch", "hours", "day", 7},
      {__LINE__, "Practice piano for 45 mins", "howMuch", "minutes", "day", 45},
      {__LINE__, "Meditate every morning", "howOften", "mornings", "week", 7, {}, true},
      {__LINE__, "Be 80% happy with work", "howItFeels", "rating", "week", 80},
      {__LINE__, "Walk 5 km a day", "howMuch", "km", "day", 5},
      {__LINE__, "Read 20 books this year", "moveNumber", "books", "week", 20, 0.0},
      {__LINE__, "Save 20% of my income", ""},
      {__LINE__, "Lose 5 lbs", "moveNumber", "pounds", "week", 5, 0.0},
      {__LINE__, "from 3 to 1 coffees a day", "moveNumber", "coffees", "week", 1, 3.0},
      // Beyond the examples: the remaining turns of each step.
      {__LINE__,
       "Keep drinks to four a week",
       "stayUnder",
       "drinks",
       "week",
       4,
       {},
       false,
       "drinks"},
      {__LINE__, "Watch no more than 2 hours of tv a day", "stayUnder", "hours", "day", 2},
      {__LINE__, "Have at most 3 a week", "stayUnder", "times", "week", 3},
      {__LINE__, "Get my heart rate from 80 down to 65", "moveNumber", "bpm", "week", 65, 80.0},
      {__LINE__, "Read 3 days", ""},  // a day-like count needs a period phrase
      {__LINE__, "Read 30 pages a day", "howMuch", "pages", "day", 30},
      {__LINE__, "Study 4 hours", "howMuch", "hours", "week", 4},
      {__LINE__, "Study 6 hours", "howMuch", "hours", "day", 6},
      {__LINE__, "Save 40 dollars a week", "howMuch", "dollars", "week", 40},
      {__LINE__, "Save 300 dollars a month", "howMuch", "dollars", "week", 75},
      {__LINE__, "Write 2 letters a month", "howOften", "letters", "week", 1},
      {__LINE__, "Write 1 letter", ""},  // below two with no period: nothing to count
      {__LINE__, "Play 2 a week", "howOften", "times", "week", 2},
      {__LINE__, "Play 60 a week", ""},  // a bare number above fifty is no count
      {__LINE__, "Journal nightly", "howOften", "nights", "week", 7, {}, true},
      {__LINE__, "Call home every week", "howOften", "times", "week", 1, {}, true},
      {__LINE__, "Swim 12 days a week", "howOften", "days", "week", 7},
      {__LINE__, "Be 47% happy", "howItFeels", "rating", "week", 40},
      {__LINE__, "Be 5% happy", "howItFeels", "rating", "week", 20},
      {__LINE__, "Walk", ""},
      {__LINE__, "Save $8.05k", "moveNumber", "dollars", "week", 8050, 0.0},
      {__LINE__, "Lose 5 kg", "moveNumber", "kg", "week", 5, 0.0},
      {__LINE__, "Drink 500 ml of water a day", "howMuch", "ml", "day", 500},
      {__LINE__, "Swim 400 m a day", "howMuch", "meters", "day", 400},
      {__LINE__, "Run 5 mi a week", "howMuch", "miles", "week", 5},
      {__LINE__, "Lower my resting heart rate to 60 within 3 months", ""},
  };
  for (const GuessRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
    auto guess = measureGuess(normalised(row.sentence));
    if (*row.kind == '\0') {
      // gtest streams this message only when the check fails, which happens only when guess holds
      // a value, so the fields are read only from a present guess.
      EXPECT_FALSE(guess.has_value()) << guess->measure.kind << " " << guess->measure.unit;
      continue;
    }
    ASSERT_TRUE(guess.has_value());
    EXPECT_EQ(guess->measure.kind, row.kind);
    EXPECT_EQ(guess->measure.unit, row.unit);
    EXPECT_EQ(guess->measure.period, row.period);
    EXPECT_EQ(guess->measure.target, row.target);  // exactly: no floating-point error
    EXPECT_EQ(guess->measure.start, row.start);
    EXPECT_EQ(guess->soft, row.soft);
    EXPECT_EQ(guess->thing, row.thing);
    // Every row expects the label to be left empty, whatever the kind.
    EXPECT_EQ(guess->measure.label, "");
  }
}

// today is passed as a date string, 2025-03-04 unless a row sets another. The rows fit whole weeks
// rounded to nearest. "by june" counts to 1 June, 89 days or 12.7 weeks, so 13, while "in june"
// counts to 30 June, 118 days, so 17. The rows also stay between 1 and 52 weeks and give no value
// when there is no date phrase.
TEST(WeeksFromDates, DatePhrasesCountedFromToday) {
  struct Row {
    int line;
    const char* sentence;
    std::optional<int> weeks;
    const char* today = "2025-03-04";
  };
  const Row rows[] = {
      {__LINE__, "Run in 3 months", 13},
      {__LINE__, "Run by june", 13},
      {__LINE__, "Run in june", 17},
      {__LINE__, "Run by the end of june", 17},
      {__LINE__, "Run early june", 13},
      {__LINE__, "Run by june 15th", 15},
      {__LINE__, "Run next month", 8},
      {__LINE__, "Run this month", 4},
      {__LINE__, "Run by summer", 16},
      {__LINE__, "Run by christmas", 42},
      {__LINE__, "Run this year", 43},
      {__LINE__, "Run by the end of the year", 43},
      {__LINE__, "Run next year", 52},
      {__LINE__, "Run by next week", 1},
      {__LINE__, "Run within 2 years", 52},
      {__LINE__, "Run for 30 days", 4},
      {__LINE__, "Run for 2 days", 1},
      {__LINE__, "Run by march 1st", 52},  // already past this year: next year's
      {__LINE__, "Run by feb", 48},
      {__LINE__, "Run by april 31", 8},  // carried into 1 May
      {__LINE__, "Run by christmas", 1, "2025-12-20"},
      {__LINE__, "Run next month", 8, "2025-12-04"},  // the last day of next January
      {__LINE__, "Run by fall", 29},
      {__LINE__, "Run every day", std::nullopt},
      {__LINE__, "Run 5 km in may", 13},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.sentence);
    EXPECT_EQ(weeksFromDates(normalised(row.sentence), row.today), row.weeks);
  }
}

// numberText writes plain digits with no grouping and no trailing .0. It does not hide binary
// error, as the 0.1 + 0.2 row shows.
TEST(NumberText, PlainDigitsWithoutGrouping) {
  EXPECT_EQ(numberText(2500), "2500");
  EXPECT_EQ(numberText(2.5), "2.5");
  EXPECT_EQ(numberText(0.1 + 0.2), "0.30000000000000004");
}

// Compared with EXPECT_EQ, so each product must be exactly the double in the row: 66 for 1.1 times
// 60 and 21 for 0.35 times 60. The 1e300 row covers a value far beyond any integer range.
TEST(Multiplied, WithoutTheErrorOfMultiplyingADecimalFraction) {
  const std::pair<double, double> rows[] = {
      {1.1, 66}, {0.1, 6}, {2.5, 150}, {0.35, 21}, {1e300, 6e301}};
  for (const auto& [x, product] : rows) {
    SCOPED_TRACE(x);
    EXPECT_EQ(multiplied(x, 60), product);
  }
}

}  // namespace
}  // namespace tovrika::goals::reader
