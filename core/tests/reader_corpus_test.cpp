#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "goals/reader/reader.h"
#include "plan/check.h"
#include "plan/dates.h"
#include "scoring/target.h"
#include "support/text.h"
#include "test_support.h"

namespace tovrika::goals::reader {
namespace {

std::vector<std::string> corpus() {
  std::ifstream in(std::string(TOVRIKA_FIXTURES) + "/reader-corpus.txt");
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) != 0) lines.push_back(line);
  }
  return lines;
}

// Every sentence, with no hint and with each scorecard as the hint, must come back as a
// draft the plan accepts, with measures that can all be scored and effort first.
TEST(ReaderCorpus, EverySentenceGivesADraftThePlanAccepts) {
  dates::setTodayOverride("2025-03-04");
  const std::vector<std::string> sentences = corpus();
  ASSERT_GE(sentences.size(), 200u);
  const std::optional<std::string> hints[] = {std::nullopt, "healthy", "people", "money", "better"};
  for (const std::string& sentence : sentences) {
    for (const auto& hint : hints) {
      SCOPED_TRACE(testing::Message() << "\"" << sentence << "\" hint " << hint.value_or("none"));
      const plan::GoalDraft draft = readSentence(sentence, hint);
      EXPECT_EQ(plan::checkGoalDraft(plan::toJson(draft)), std::nullopt);
      ASSERT_FALSE(draft.measures.empty());
      EXPECT_EQ(draft.measures.front().role, "do");
      for (const plan::DraftMeasure& measure : draft.measures) {
        EXPECT_TRUE(scoring::isTargetComplete(measure)) << measure.kind << " " << measure.target;
        EXPECT_FALSE(measure.label.empty());
      }
      EXPECT_FALSE(draft.name.empty());
      // A name cut from the sentence fits on a card; "Feel good about ..." keeps the
      // person's own words whole.
      if (draft.name.rfind("Feel good about ", 0) != 0) {
        EXPECT_LE(text::length(draft.name), 60u);
      }
      EXPECT_GE(draft.weeks, 1);
      EXPECT_LE(draft.weeks, 52);
      if (hint) {
        EXPECT_EQ(draft.scorecardId, *hint);
      }
    }
  }
  dates::setTodayOverride(std::nullopt);
}

}  // namespace
}  // namespace tovrika::goals::reader
