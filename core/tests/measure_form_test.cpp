/*
 * Tests the form layer that stands between what a person types for a measure and the plan's stored
 * measure. Most tests are tables whose rows record `__LINE__`, so `SCOPED_TRACE` names the failing
 * row. The `form` helper fills a `FormValue` with a fixed key, so only the fields under test vary.
 * The tests follow the form's path: `parseFormNumber` reads typed text, `changeKind` swaps a
 * measure's kind, `formProblems` turns the text into per-field messages, `measureOf` and
 * `formValueOf` convert to and from `plan::DraftMeasure`, and `formView` and `problemCount` build
 * what the page shows.
 */
#include "goals/builder/measure_form.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "goals/builder/card_view.h"

namespace tovrika::goals::builder {
namespace {

// Start defaults to empty because only some kinds use one. Role is never set, so the `changeKind`
// rows can check that its default value is carried unchanged.
FormValue form(std::string kind, std::string label, std::string unit, std::string period,
               std::string target, std::string start = "") {
  FormValue value;
  value.key = "mf-test";
  value.kind = std::move(kind);
  value.label = std::move(label);
  value.unit = std::move(unit);
  value.period = std::move(period);
  value.target = std::move(target);
  value.start = std::move(start);
  return value;
}

// Accepted rows are things people paste, such as a currency sign, a thousands comma, padding or a
// no-break space. Refused rows include suffixes, hex, the words inf and nan, an exponent that
// overflows a double, repeated points and text that is not plain ASCII digits.
TEST(ParseFormNumber, ReadsWhatPeopleTypeAndRefusesTheRest) {
  // An empty expected value means the text must be refused.
  struct Row {
    int line;
    const char* text;
    std::optional<double> expected;
  };
  const Row rows[] = {
      {__LINE__, "$1,500", 1500},
      {__LINE__, " 7 ", 7},
      {__LINE__,
       "1\xC2\xA0"
       "500",
       1500},  // a no-break space from a bank statement
      {__LINE__, "2.5", 2.5},
      {__LINE__, ".5", 0.5},
      {__LINE__, "1.", 1},
      {__LINE__, "+3", 3},
      {__LINE__, "-4", -4},
      {__LINE__, "1e3", 1000},
      {__LINE__, "-0", 0},
      {__LINE__, "", std::nullopt},
      {__LINE__, "   ", std::nullopt},
      {__LINE__, "$", std::nullopt},
      {__LINE__, ".", std::nullopt},
      {__LINE__, "1.5k", std::nullopt},
      {__LINE__, "1e400", std::nullopt},
      {__LINE__, "1e", std::nullopt},
      {__LINE__, "0x10", std::nullopt},
      {__LINE__, "inf", std::nullopt},
      {__LINE__, "nan", std::nullopt},
      {__LINE__, "1.2.3", std::nullopt},
      {__LINE__, "\xD9\xA3", std::nullopt},  // an Arabic-Indic three
      {__LINE__, "\xF0\x9F\x98\x80", std::nullopt},
      {__LINE__, "\xFF\xFE", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::optional<double> read = parseFormNumber(row.text);
    // `ASSERT` stops the row on a mismatch, so the lines below never dereference an empty expected
    // value.
    ASSERT_EQ(read.has_value(), row.expected.has_value());
    if (read) {
      // Exact equality holds because every accepted value here, such as 2.5 or 1500, is exactly
      // representable as a double.
      EXPECT_EQ(*read, *row.expected);
      // Negative zero compares equal to 0, so the sign bit is checked on its own: "-0" must come
      // back as plain zero.
      EXPECT_FALSE(std::signbit(*read) && *read == 0) << "a negative zero reached the plan";
    }
  }
}

// The rows show which typed units survive a kind change. Free units such as laps or drinks travel
// with the measure, while a kind's fixed unit (rating, done), a blank unit, and days moving into
// stayUnder are replaced by the new kind's default. Target follows the new kind's default, e.g. 80
// for howItFeels and empty for howMuch.
TEST(ChangeKind, TakesTheNewDefaultsAndCarriesATypedUnitOnlyWhereItStillMeansSomething) {
  struct Row {
    int line;
    FormValue from;
    const char* kind;
    const char* unit;
    const char* target;
  };
  const Row rows[] = {
      {__LINE__, form("howOften", "Laps", "laps", "week", "4"), "howMuch", "laps", ""},
      {__LINE__, form("howOften", "Laps", "laps", "week", "4"), "howItFeels", "rating", "80"},
      {__LINE__, form("howOften", "Laps", "laps", "week", "4"), "doneOrNot", "done", "1"},
      {__LINE__, form("howOften", "Days out", "days", "week", "4"), "stayUnder", "", ""},
      {__LINE__, form("howOften", "Days out", "  ", "week", "4"), "moveNumber", "", ""},
      {__LINE__, form("howItFeels", "Rested", "rating", "week", "80"), "howMuch", "", ""},
      {__LINE__, form("doneOrNot", "Passed", "done", "week", "1"), "howOften", "days", ""},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "0", "6"), "howOften", "drinks", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const FormValue changed = changeKind(row.from, row.kind);
    EXPECT_EQ(changed.kind, row.kind);
    EXPECT_EQ(changed.unit, row.unit);
    EXPECT_EQ(changed.target, row.target);
    // Start is cleared even when the old value had one, as in the stayUnder row with start 6.
    EXPECT_EQ(changed.start, "");
    // `kindDefaults` is dereferenced without a check, so every kind named in the table must have
    // defaults.
    EXPECT_EQ(changed.period, kindDefaults(row.kind)->period);
    // Key, label and role belong to the measure rather than its kind, so they pass through
    // unchanged.
    EXPECT_EQ(changed.key, row.from.key);
    EXPECT_EQ(changed.label, row.from.label);
    EXPECT_EQ(changed.role, row.from.role);
  }
  const FormValue typed = form("howMuch", "Steps", "steps", "day", "12");
  // Choosing the current kind must not reset anything, so the typed target 12 stays.
  EXPECT_EQ(changeKind(typed, "howMuch"), typed) << "the same kind changes nothing";
}

// Each field is judged on its own, so one form can carry several messages. The wording changes by
// kind, e.g. target, limit or face.
TEST(FormProblems, NamesEveryMissingPieceInTheFormsOwnWords) {
  using P = std::optional<std::string>;
  struct Row {
    int line;
    FormValue value;
    P label, unit, target, start;
  };
  // `none` is an empty optional that spells "no message" for a field in the rows.
  const P none;
  // The cap of seven applies to a weekly count whose unit is days or nights, whatever its case or
  // padding, but not per day or for laps. A fractional day count is reported as incomplete. A zero
  // limit needs a start of at least zero. A moveNumber with start equal to target is refused.
  // howItFeels accepts only face values such as 80 or 90. doneOrNot ignores its target text.
  const Row rows[] = {
      {__LINE__, form("howOften", "", "days", "week", "4"),
       "Say what you will count, like \"Days I exercised\".", none, none, none},
      {__LINE__, form("doneOrNot", " ", "done", "week", "1"),
       "Say what will be done, like \"Exam passed\".", none, none, none},
      {__LINE__, form("howOften", "Gym", "", "week", ""), none, "Add a unit, like days or minutes.",
       "Add a number for my target.", none},
      {__LINE__, form("howMuch", "Steps", "steps", "day", "lots"), none, none,
       "My target needs to be a number.", none},
      {__LINE__, form("howMuch", "Saved", "dollars", "week", "1.5k"), none, none,
       "My target needs to be a number.", none},
      {__LINE__, form("howMuch", "Saved", "dollars", "week", "$1,500"), none, none, none, none},
      {__LINE__, form("howOften", "Gym", "days", "week", "0"), none, none,
       "My target needs to be more than zero.", none},
      {__LINE__, form("howMuch", "Steps", "steps", "day", "-0"), none, none,
       "My target needs to be more than zero.", none},
      {__LINE__, form("howOften", "Gym", "Days", "week", "8"), none, none,
       "A week has seven days. Pick 7 or fewer.", none},
      {__LINE__, form("howOften", "Lights out", " nights ", "week", "9"), none, none,
       "A week has seven days. Pick 7 or fewer.", none},
      {__LINE__, form("howOften", "Gym", "Days", "day", "8"), none, none, none, none},
      {__LINE__, form("howOften", "Laps", "laps", "week", "12"), none, none, none, none},
      {__LINE__, form("howOften", "Gym", "days", "week", "2.5"), none, none,
       "This target is not complete yet.", none},
      {__LINE__, form("stayUnder", "Drinks", "", "week", ""), none,
       "Add a unit, like drinks or dollars.", "Add the most you want to allow.", none},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "few"), none, none,
       "The limit needs to be a number.", none},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "-1"), none, none,
       "The limit cannot be less than zero.", none},
      // The start's message stands; the completeness rule never writes over it or adds one.
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "0"), none, none, none,
       "For a limit of zero, add how many you have now."},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "0", "-2"), none, none, none,
       "For a limit of zero, add how many you have now."},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "0", "6"), none, none, none, none},
      {__LINE__, form("moveNumber", "Weight", "kg", "week", ""), none, none,
       "Add where you want the number to be.", "Add where the number is now."},
      {__LINE__, form("moveNumber", "Weight", "kg", "week", "x", "y"), none, none,
       "My target needs to be a number.", "The start needs to be a number."},
      {__LINE__, form("moveNumber", "Pulse", "bpm", "week", "70", "70"), none, none,
       "The start and my target are the same. Change one of them.", none},
      {__LINE__, form("moveNumber", "Pulse", "", "week", "64", "72"), none, none, none, none},
      {__LINE__, form("howItFeels", "Rested", "rating", "week", "10"), none, none,
       "Pick the face you are aiming for.", none},
      {__LINE__, form("howItFeels", "Rested", "rating", "week", "120"), none, none,
       "Pick the face you are aiming for.", none},
      {__LINE__, form("howItFeels", "Rested", "rating", "week", ""), none, none,
       "Pick the face you are aiming for.", none},
      {__LINE__, form("howItFeels", "Rested", "rating", "week", "90"), none, none, none, none},
      {__LINE__, form("doneOrNot", "Passed", "", "week", "anything"), none, none, none, none},
  };
  // All four fields are compared on every row, so an unexpected extra message fails as well as a
  // missing one.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const FormProblems problems = formProblems(row.value);
    EXPECT_EQ(problems.label, row.label);
    EXPECT_EQ(problems.unit, row.unit);
    EXPECT_EQ(problems.target, row.target);
    EXPECT_EQ(problems.start, row.start);
  }
}

// The kind overrides what was typed where it owns a field. howItFeels always stores rating, and
// doneOrNot stores done with target 1 and period week. moveNumber is forced to week and trimmed. A
// start is kept only for moveNumber, or for stayUnder at a zero limit, and only if it parses. An
// unreadable target becomes NaN rather than an error.
TEST(MeasureOf, MakesTheRecordTheGoalKeeps) {
  struct Row {
    int line;
    FormValue value;
    const char* unit;
    const char* period;
    double target;  // NaN for a target that does not read
    std::optional<double> start;
  };
  const double nan = std::nan("");
  const Row rows[] = {
      {__LINE__, form("howItFeels", " Rested ", "stars", "day", "80"), "rating", "day", 80,
       std::nullopt},
      {__LINE__, form("doneOrNot", "Passed", "", "day", "7"), "done", "week", 1, std::nullopt},
      {__LINE__, form("moveNumber", "Pulse", " bpm ", "day", "64", "72"), "bpm", "week", 64, 72},
      {__LINE__, form("moveNumber", "Pulse", "bpm", "week", "64", "soon"), "bpm", "week", 64,
       std::nullopt},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "0", "6"), "drinks", "week", 0, 6},
      {__LINE__, form("stayUnder", "Drinks", "drinks", "week", "4", "6"), "drinks", "week", 4,
       std::nullopt},
      {__LINE__, form("howMuch", "Saved", "dollars", "week", "$1,500"), "dollars", "week", 1500,
       std::nullopt},
      {__LINE__, form("howMuch", "Saved", "dollars", "week", "1.5k"), "dollars", "week", nan,
       std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const plan::DraftMeasure measure = measureOf(row.value);
    EXPECT_EQ(measure.unit, row.unit);
    EXPECT_EQ(measure.period, row.period);
    // NaN never equals itself, so `EXPECT_EQ` would fail even on the right answer.
    if (std::isnan(row.target)) {
      EXPECT_TRUE(std::isnan(measure.target));
    } else {
      EXPECT_EQ(measure.target, row.target);
    }
    EXPECT_EQ(measure.start, row.start);
  }
  // The label is trimmed on the way into the record.
  EXPECT_EQ(measureOf(form("howItFeels", " Rested ", "", "week", "80")).label, "Rested");
}

// Numbers come back as the shortest plain text (10000, not 1e4 or 10000.0). A missing start and a
// NaN start both become empty text.
TEST(FormValueOf, WritesNumbersAsPlainTextAndAMissingStartAsNothing) {
  plan::DraftMeasure measure;
  measure.kind = "howMuch";
  measure.role = "do";
  measure.label = "Steps per day";
  measure.unit = "steps";
  measure.period = "day";
  measure.target = 10000;
  FormValue value = formValueOf(measure);
  EXPECT_EQ(value.target, "10000");
  EXPECT_EQ(value.start, "");
  // `rfind` with position 0 only matches at the front, so this is a starts-with check that returns
  // 0 on a match.
  EXPECT_EQ(value.key.rfind("mf", 0), 0u);
  // Two calls on the same measure must yield different keys, so the key is made fresh on each
  // call.
  EXPECT_NE(formValueOf(measure).key, value.key) << "each form value needs its own key";

  measure.kind = "moveNumber";
  measure.target = 0.1;
  // A NaN start is written the same way as an absent one.
  measure.start = std::nan("");
  value = formValueOf(measure);
  EXPECT_EQ(value.target, "0.1");
  EXPECT_EQ(value.start, "");
}

// From the rows: 20 is the lowest target shown here that reaches face 1, 19 and empty give face 0,
// 69 gives face 3, and values past the top, such as 250, stay at face 5.
TEST(FormView, ShowsTheFaceTheZeroLimitRowAndThePreviewBeforeTheLabel) {
  struct FaceRow {
    int line;
    const char* target;
    int face;
  };
  for (const FaceRow& row :
       {FaceRow{__LINE__, "90", 5}, FaceRow{__LINE__, "20", 1}, FaceRow{__LINE__, "19", 0},
        FaceRow{__LINE__, "250", 5}, FaceRow{__LINE__, "", 0}, FaceRow{__LINE__, "69", 3}}) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(
        formView(form("howItFeels", "Rested", "rating", "week", row.target), std::nullopt).face,
        row.face);
  }

  // A stayUnder with target 0 turns on the zero-limit row, whose words end with the period. With
  // no start the form is incomplete, so there is no preview.
  const FormView zero =
      formView(form("stayUnder", "", "", "week", "0", ""), std::string("2025-06-01"));
  EXPECT_TRUE(zero.zeroLimit);
  EXPECT_EQ(zero.zeroLimitWords, "of them per week");
  EXPECT_FALSE(zero.preview) << "a limit of zero without a start is not complete";
  // Any nonzero limit leaves the zero-limit row off.
  EXPECT_FALSE(formView(form("stayUnder", "", "", "week", "3"), std::nullopt).zeroLimit);

  const FormView move =
      formView(form("moveNumber", "", "bpm", "week", "64", "72"), std::string("2025-06-01"));
  // The preview reads start, then target, then unit. It is built even while the label is still
  // missing.
  EXPECT_EQ(move.preview, "From 72 to 64 bpm") << "the empty label does not hide the preview";
  // The view carries the field problems alongside the preview, so the page can show both at once.
  EXPECT_TRUE(move.problems.label);
  EXPECT_EQ(move.kindLine, "Move a number. Take a number from where it is to where you want it.");
  EXPECT_EQ(move.example.label, "Resting heart rate");

  const FormView done =
      formView(form("doneOrNot", "Passed", "done", "week", "1"), std::string("2025-06-01"));
  // The doneOrNot preview prints the date passed as the second argument as a month and day.
  EXPECT_EQ(done.preview, "Done by Jun 1");
}

// Each of the first two flags adds one, and the third argument adds its count: (true, false, 1)
// gives 2 and (true, true, 3) gives 5.
TEST(ProblemCount, AddsTheNameTheListAndEveryFieldWithAProblem) {
  EXPECT_EQ(problemCount(false, false, 0), 0);
  EXPECT_EQ(problemCount(true, false, 1), 2);
  EXPECT_EQ(problemCount(true, true, 3), 5);
}

}  // namespace
}  // namespace tovrika::goals::builder
