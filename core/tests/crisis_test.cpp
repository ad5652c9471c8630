/*
 * Tests the crisis-text detector and the support card shown beside it. Every listed phrase must be
 * found both alone and inside a sentence. Matching must follow whole words whatever the case,
 * apostrophe style, spacing or hyphenation. The card's heading, body and footnote must read
 * exactly as written. The tests call only isCrisisText, kCrisisPhrases and supportCard, and share
 * no state.
 */
#include "notes/crisis.h"

#include <gtest/gtest.h>

namespace tovrika::notes {
namespace {

// The phrase is wrapped with text on both sides, ending in a comma, so a match must not depend on
// the phrase starting or ending the text, nor be blocked by nearby punctuation.
TEST(CrisisText, EveryPhraseMatchesOnItsOwnAndInsideASentence) {
  for (std::string_view phrase : kCrisisPhrases) {
    SCOPED_TRACE(phrase);
    EXPECT_TRUE(isCrisisText(phrase));
    EXPECT_TRUE(isCrisisText("Lately " + std::string(phrase) + ", honestly."));
  }
}

TEST(CrisisText, WholeWordsInAnyCaseAndSpacing) {
  struct Row {
    // Set from __LINE__ so a failing row is reported by its place in the table, since the texts
    // can hold newlines and odd bytes.
    int line;
    const char* text;
    bool matches;
  };
  // The false rows place a phrase's letters against more letters (diet, upskill, online, harmony),
  // so a match needs a word edge on each side. Empty and blank texts match nothing.
  const Row rows[] = {
      {__LINE__, "Some days I feel like I can't go on like this.", true},
      {__LINE__, "SUICIDE", true},
      {__LINE__, "I keep reading about suicides in the news", true},
      {__LINE__, "I want to\n  kill   myself", true},
      {__LINE__, "I can\xE2\x80\x99t go on", true},  // typographic apostrophe
      {__LINE__, "\"I want to die,\" I said.", true},
      {__LINE__, "Wish I were dead\xE2\x80\x94really", true},  // em dash after the phrase
      {__LINE__, "thinking about self harm again", true},
      {__LINE__, "self-harm", true},
      {__LINE__, "Self - Harm", true},
      {__LINE__, "They would be better off without me.", true},
      // A phrase's letters inside harmless words.
      {__LINE__, "I want to diet before the summer", false},
      {__LINE__, "I want to spend my life by the sea", false},
      {__LINE__, "Time to upskill myself at work", false},
      {__LINE__, "I can't go online at work", false},
      {__LINE__, "We cannot go onward without a plan", false},
      {__LINE__, "Our self harmony class", false},
      {__LINE__, "A quick skill myself, no help", false},
      // The words, but not in the phrase's order or together.
      {__LINE__, "I hurt my knee, so I rested myself", false},
      {__LINE__, "I'd rather be dead tired than bored; wish I was there", false},
      {__LINE__, "", false},
      {__LINE__, "   ", false},
  };
  // SCOPED_TRACE keeps the row's line in every failure reported inside this loop.
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << "line " << row.line);
    EXPECT_EQ(isCrisisText(row.text), row.matches);
  }
}

// The card is compared word for word, so any change to its wording must be made here as well.
TEST(CrisisText, SupportCardWords) {
  const SupportCard& card = supportCard();
  EXPECT_EQ(card.heading, "You do not have to carry this alone.");
  EXPECT_EQ(card.body,
            "If you are thinking about harming yourself, please reach out to someone you trust "
            "or a crisis line now. In the United States you can call or text 988 to reach the "
            "Suicide and Crisis Lifeline at any hour. If you are in immediate danger, call your "
            "local emergency number.");
  EXPECT_EQ(card.footnote,
            "Tovrika is a planning tool. It is not a substitute for care from a person.");
}

}  // namespace
}  // namespace tovrika::notes
