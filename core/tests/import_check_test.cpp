// Bringing a plan file in: every kind of file that is not a whole plan is refused with a
// sentence that ends "Nothing was changed.", outside input of any size or shape included,
// and a plan that is one comes back with its gaps filled and a preview of what it holds.
#include "files/import_check.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "door_calls.h"
#include "files/import_preview.h"
#include "plan/plan.h"
#include "support/clock.h"
#include "test_support.h"

namespace tovrika::files::import_tests {
namespace {

using Json = nlohmann::json;

// The fixed time every test here reads as now. Gaps that import fills from a new plan take this
// value, so the rows can expect it exactly for createdAt and updatedAt.
constexpr double kImportNow = 1741780800000;  // 2025-03-12 12:00 UTC
// The refusal for text that never parses as JSON: empty text, plain words, cut-short JSON, a
// spreadsheet with a leading mark, and bytes that are not UTF-8 all end here.
const std::string kUnreadable =
    "That file could not be read as a plan. Choose a file made with Export everything (JSON). "
    "Nothing was changed.";

// Builds the refusal for text that parses but is not a whole plan. The reason sits between a fixed
// opening and a fixed closing, joined by single spaces, so it must be a full sentence with its own
// closing period.
std::string notWhole(const std::string& why) {
  return "That file is not a whole Tovrika plan. " + why +
         " Choose a file made with Export everything (JSON). Nothing was changed.";
}

// Each call loads the fixture afresh, so a row may change its own copy without touching any other
// row.
Json importPlan() {
  return testing_support::fixture("files-plan.json");
}

// Takes the JSON by value so the caller's copy stays whole; erasing a key the object lacks changes
// nothing.
Json without(Json value, const std::string& field) {
  value.erase(field);
  return value;
}

class ImportCheck : public ::testing::Test {
 protected:
  // The clock is pinned before each test and the override is cleared after it. Filled-in times are
  // then predictable, and later tests see the real clock again.
  void SetUp() override { clock::setNowOverride(kImportNow); }
  void TearDown() override { clock::setNowOverride(std::nullopt); }
};

TEST_F(ImportCheck, RefusesWhatIsNotAWholePlan) {
  Json schemaTwo = importPlan();
  schemaTwo["schema"] = 2;
  Json goalsNotAList = importPlan();
  goalsNotAList["goals"] = "none";
  Json profileNotARecord = importPlan();
  profileNotARecord["profile"] = "Sam";
  // A million opening brackets and then a million closing ones form valid JSON far deeper than 256
  // levels. The expected reason shows this input is refused for its depth rather than read as text
  // that cannot be parsed.
  const std::string deep = std::string(1000000, '[') + std::string(1000000, ']');
  // Puts a 300-deep array in as an extra field just before the last closing brace of an otherwise
  // whole plan. This shows the depth limit holds anywhere in the document, not only at the top.
  std::string deepInAPlan = importPlan().dump();
  deepInAPlan.insert(deepInAPlan.size() - 1,
                     ",\"later\":" + std::string(300, '[') + std::string(300, ']'));
  // line holds the row's __LINE__, so a failing row can be found from its trace.
  struct Row {
    int line;
    const char* what;
    std::string text;
    std::string refusal;
  };
  // Rows run from text that cannot be read, through too-deep nesting and a top level that is not
  // an object, to a wrong or missing schema and required fields of the wrong kind. A profile that
  // is present but not an object is refused, while settings of the wrong kind are replaced (see
  // the next test).
  const Row rows[] = {
      {__LINE__, "empty", "", kUnreadable},
      {__LINE__, "plain words", "my plan", kUnreadable},
      {__LINE__, "cut short", importPlan().dump().substr(0, 200), kUnreadable},
      {__LINE__, "a spreadsheet renamed to .json",
       "\xEF\xBB\xBF"
       "Date,Scorecard,Goal\r\n2025-03-03,Healthy Me,Walk\r\n",
       kUnreadable},
      {__LINE__, "not UTF-8", "{\"schema\": 1, \"name\": \"caf\xE9\"}", kUnreadable},
      {__LINE__, "a stray continuation byte outside strings", "\x80{}", kUnreadable},
      {__LINE__, "nested a million deep", deep,
       notWhole("It is nested more than 256 levels deep, which no Tovrika plan is.")},
      {__LINE__, "a plan with a deep field", deepInAPlan,
       notWhole("It is nested more than 256 levels deep, which no Tovrika plan is.")},
      {__LINE__, "a list", "[1, 2]", notWhole("This is not a Tovrika plan.")},
      {__LINE__, "null", "null", notWhole("This is not a Tovrika plan.")},
      {__LINE__, "a number", "42", notWhole("This is not a Tovrika plan.")},
      {__LINE__, "another version", schemaTwo.dump(),
       notWhole("This plan was made by a different version of Tovrika.")},
      {__LINE__, "no schema", without(importPlan(), "schema").dump(),
       notWhole("This plan was made by a different version of Tovrika.")},
      {__LINE__, "passes as JSON, fails the checker", goalsNotAList.dump(),
       notWhole("The list of goals is missing.")},
      {__LINE__, "a profile that is not a record stays as it is", profileNotARecord.dump(),
       notWhole("The profile is missing.")},
      {__LINE__, "no profile", without(importPlan(), "profile").dump(),
       notWhole("The profile is missing.")},
  };
  for (const Row& row : rows) {
    // Both traces are pushed, so a failure names the row's line and its description.
    SCOPED_TRACE(row.line);
    SCOPED_TRACE(row.what);
    auto checked = checkImportText(row.text);
    // ASSERT ends the row before error() is read on a result that succeeded.
    ASSERT_FALSE(checked.ok());
    EXPECT_EQ(checked.error(), row.refusal);
  }
}

// Larger than any plan storage can keep: refused before it is read at all.
TEST_F(ImportCheck, RefusesATextOfAHundredMegabytes) {
  // About a hundred mebibytes of spaces between two braces: an empty object that would parse if it
  // were read. The refusal can therefore come only from a size check made before parsing.
  std::string huge(100u * 1024u * 1024u, ' ');
  huge.front() = '{';
  huge.back() = '}';
  auto checked = checkImportText(huge);
  ASSERT_FALSE(checked.ok());
  EXPECT_EQ(checked.error(),
            "That file is too large to be a Tovrika plan. Choose a file made with Export "
            "everything (JSON). Nothing was changed.");
}

// Each row changes one field of the fixture and checks only that field of the normalised plan.
// Missing or wrongly typed optional parts come back as a new plan would have them.
TEST_F(ImportCheck, FillsGapsFromANewPlan) {
  Json noCreatedAt = importPlan();
  noCreatedAt["profile"].erase("createdAt");
  Json partialProfile = importPlan();
  partialProfile["profile"] = {{"name", "Kim"}};
  Json partialSettings = importPlan();
  partialSettings["settings"] = {{"theme", "dark"}};
  Json settingsNotARecord = importPlan();
  settingsNotARecord["settings"] = "dark";
  Json updatedAtText = importPlan();
  updatedAtText["updatedAt"] = "yesterday";
  Json sampleText = importPlan();
  sampleText["isSample"] = "true";
  Json sampleTrue = importPlan();
  sampleTrue["isSample"] = true;
  // The profile a new plan starts with under the pinned clock. A profile that gives only some
  // fields is completed from these values.
  const Json freshProfile = {{"name", ""},
                             {"mission", ""},
                             {"vision", ""},
                             {"onboardingDone", false},
                             {"scorecardsSetUp", Json::array()},
                             {"createdAt", kImportNow}};
  // The settings a new plan starts with. Settings that are absent or not an object become exactly
  // this, and partial settings are merged onto it.
  const Json freshSettings = {
      {"businessTerms", false}, {"theme", "system"}, {"macCardDismissed", false}};
  struct Row {
    int line;
    const char* what;
    Json file;
    const char* field;
    Json expected;
  };
  // The fixture's own profile, expected back unchanged when it is whole.
  const Json fixtureProfile = importPlan()["profile"];
  // The expected result for a profile holding only a name: every other field comes from the fresh
  // profile, createdAt included.
  Json kim = freshProfile;
  kim["name"] = "Kim";
  Json darkSettings = freshSettings;
  darkSettings["theme"] = "dark";
  // Removing only createdAt restamps it with the pinned now and keeps every other profile field
  // from the fixture.
  Json fixtureNewLineage = fixtureProfile;
  fixtureNewLineage["createdAt"] = kImportNow;
  // The rows show each rule: settings that are not an object are replaced by defaults, an
  // updatedAt that is not a number becomes now, and isSample is true only for the JSON boolean
  // true, so the string "true" reads as false.
  const Row rows[] = {
      {__LINE__, "no createdAt: a lineage of its own", noCreatedAt, "profile", fixtureNewLineage},
      {__LINE__, "a profile of a name only", partialProfile, "profile", kim},
      {__LINE__, "a whole profile stays", importPlan(), "profile", fixtureProfile},
      {__LINE__, "no settings", without(importPlan(), "settings"), "settings", freshSettings},
      {__LINE__, "settings of a theme only", partialSettings, "settings", darkSettings},
      {__LINE__, "settings that are not a record", settingsNotARecord, "settings", freshSettings},
      {__LINE__, "no change time", without(importPlan(), "updatedAt"), "updatedAt", kImportNow},
      {__LINE__, "a change time that is not a number", updatedAtText, "updatedAt", kImportNow},
      {__LINE__, "a change time kept", importPlan(), "updatedAt", 1741700000000},
      {__LINE__, "no isSample", without(importPlan(), "isSample"), "isSample", false},
      {__LINE__, "isSample as text is not true", sampleText, "isSample", false},
      {__LINE__, "isSample true", sampleTrue, "isSample", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SCOPED_TRACE(row.what);
    // Each file is dumped to text and read back, so the rows take the same text path as a real
    // import.
    auto checked = checkImportText(row.file.dump());
    ASSERT_TRUE(checked.ok()) << checked.error();
    // Only the named field is compared, so other fields the fill may touch do not affect the row.
    EXPECT_EQ(checked.value()[row.field], row.expected);
  }
}

// A plan file as written here opens with indentation and may carry a byte-order mark; the
// plan comes back whole.
TEST_F(ImportCheck, ReadsBackAWrittenPlanFile) {
  // The fixture is turned into a Plan and written back with two-space indentation, as a plan file
  // is written.
  const plan::Plan written = plan::planFromJson(importPlan());
  // The empty prefix and the byte-order mark must each give back the same plan.
  for (const std::string& prefix : {std::string(), std::string("\xEF\xBB\xBF")}) {
    auto checked = checkImportText(prefix + plan::toJson(written).dump(2));
    ASSERT_TRUE(checked.ok()) << checked.error();
    // The comparison is on Plan values, so every field that planFromJson reads must survive the
    // write and the check unchanged.
    EXPECT_EQ(plan::planFromJson(checked.value()), written);
  }
}

TEST_F(ImportCheck, PreviewSaysWhatTheFileHolds) {
  // A name made only of whitespace reads as no name yet, and an updatedAt of 0 reads as not
  // recorded.
  plan::Plan unnamed = plan::planFromJson(importPlan());
  unnamed.profile.name = " \t ";
  unnamed.updatedAt = 0;
  plan::Plan example = plan::planFromJson(testing_support::fixture("example-plan-2025-03-04.json"));
  // This copy differs from the example only in updatedAt. The two rows together show that the
  // example-plan wording for the last change depends on that field.
  plan::Plan stampedExample = example;
  stampedExample.updatedAt = 1741700000000;
  struct Row {
    int line;
    plan::Plan file;
    Json facts;
  };
  // Builds the three facts in their fixed order; the goal count is text, not a number.
  auto facts = [](const char* name, const char* goals, const char* lastChange) {
    return Json::array({{{"label", "Name"}, {"value", name}},
                        {{"label", "Goals"}, {"value", goals}},
                        {{"label", "Last change"}, {"value", lastChange}}});
  };
  const Row rows[] = {
      {__LINE__, plan::planFromJson(importPlan()), facts("Sam", "4", "March 11, 2025")},
      {__LINE__, unnamed, facts("No name yet", "4", "Not recorded")},
      {__LINE__, example, facts("Jordan", "12", "The example plan")},
      {__LINE__, stampedExample, facts("Jordan", "12", "March 11, 2025")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    // The third argument is the plan now on screen. An empty Plan here keeps any offer to keep
    // notes out of these rows, which check only title and facts.
    const Json preview = importPreview(row.file, "my-plan.json", plan::Plan());
    EXPECT_EQ(preview["title"], "my-plan.json holds this plan");
    EXPECT_EQ(preview["facts"], row.facts);
  }
}

// Keeping the journal is offered only when there is something here to keep, it is the
// person's own, and the file would otherwise wipe it.
TEST_F(ImportCheck, OffersToKeepPrivateNotesOnlyWhenTheFileHasNone) {
  // The fixture as read holds no journal and no private answers; the rows below call it the file
  // with none.
  const plan::Plan bare = plan::planFromJson(importPlan());
  plan::Plan journal = bare;
  plan::JournalEntry entry;
  entry.id = "j1";
  entry.date = "2025-03-04";
  entry.text = "Good day";
  journal.journal.push_back(entry);
  plan::Plan answers = bare;
  answers.reflection["r-01"] = "Quiet mornings";
  // This plan has a journal but is marked as the example plan. Its notes are not the person's own,
  // so nothing is offered.
  plan::Plan exampleWithNotes = journal;
  exampleWithNotes.isSample = true;
  struct Row {
    int line;
    const char* what;
    // The references bind to the local plans above, which outlive the rows array.
    const plan::Plan& onScreen;
    const plan::Plan& file;
    bool offered;
  };
  // An offer needs all three: notes on screen, none in the file, and a screen plan that is not the
  // example. The fourth row shows that any answers in the file are enough to withhold the offer,
  // even when the screen holds a journal.
  const Row rows[] = {
      {__LINE__, "journal here, none in the file", journal, bare, true},
      {__LINE__, "answers here, none in the file", answers, bare, true},
      {__LINE__, "the file has its own journal", journal, journal, false},
      {__LINE__, "the file has its own answers", journal, answers, false},
      {__LINE__, "nothing here to keep", bare, bare, false},
      {__LINE__, "the example plan is on screen", exampleWithNotes, bare, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    SCOPED_TRACE(row.what);
    // The preview is a temporary non-const object, so indexing a missing keepNotes gives null; an
    // absent key and a null value both pass.
    const Json keep = importPreview(row.file, "f.json", row.onScreen)["keepNotes"];
    if (!row.offered) {
      EXPECT_TRUE(keep.is_null()) << keep;
      continue;
    }
    EXPECT_EQ(keep["label"], "Keep the journal and private answers I have here");
    EXPECT_EQ(keep["hintKept"],
              "This file has no journal and no private answers, as a Mac copy saved without "
              "them does. Yours stay as they are.");
    EXPECT_EQ(keep["hintRemoved"],
              "This file has no journal and no private answers. Replacing will remove the ones "
              "you have here.");
  }
}

// Through the door a refusal is an answer to show, and a ready plan leaves the session's
// plan as it was: only replacing it changes anything.
TEST_F(ImportCheck, ThroughTheDoorChangesNothing) {
  // The session plan is taken before any check, to prove at the end that checking left it as it
  // was.
  const Json before = testing_support::valueOf("plan.get");
  // Through the door a refused file is a successful answer whose state is refused and whose
  // message is the same sentence checkImportText gives.
  const Json refused =
      testing_support::valueOf("files.checkImport", {{"text", "[]"}, {"fileName", "x.json"}});
  EXPECT_EQ(refused,
            (Json{{"state", "refused"}, {"message", notWhole("This is not a Tovrika plan.")}}));

  const Json ready = testing_support::valueOf(
      "files.checkImport", {{"text", importPlan().dump()}, {"fileName", "tovrika-plan.json"}});
  EXPECT_EQ(ready["state"], "ready");
  // The ready plan is the normalised one: the fixture read into a Plan and written back, not the
  // raw text.
  EXPECT_EQ(ready["plan"], plan::toJson(plan::planFromJson(importPlan())));
  EXPECT_EQ(ready["preview"]["title"], "tovrika-plan.json holds this plan");
  EXPECT_EQ(ready["preview"]["replace"],
            (Json{{"label", "Replace my plan"}, {"again", "Tap again to replace"}}));
  // The session plan is compared after both checks; neither the refused nor the ready file changed
  // it.
  EXPECT_EQ(testing_support::valueOf("plan.get"), before);

  // answerOf returns the whole reply. Leaving out fileName makes the call itself fail, unlike a
  // refused file, which comes back as an answer.
  const Json missingName = testing_support::answerOf("files.checkImport", {{"text", "{}"}});
  EXPECT_FALSE(missingName["ok"].get<bool>());
}

}  // namespace
}  // namespace tovrika::files::import_tests
