#include <gtest/gtest.h>

#include <string>

#include "goals/reader/wording.h"
#include "support/text.h"

namespace tovrika::goals::reader {
namespace {

TEST(CleanSentence, DropsLeadInsQuotesAndShouting) {
  struct Row {
    int line;
    const char* raw;
    const char* cleaned;
  };
  // Lead-ins are peeled up to three times, so "to to to to swim" keeps its fourth "to". All-caps
  // text is lowered only when it is longer than three characters: "NASA" is lowered, "ABC" is not,
  // and text in a script without case is left alone. Trailing punctuation goes, so "?!..." leaves
  // nothing.
  const Row rows[] = {
      {__LINE__, "I want to be a better listener", "be a better listener"},
      {__LINE__, "  \"Walk   more!\"  ", "Walk more"},
      {__LINE__,
       "I\xE2\x80\x99"
       "d really like to read more.",
       "read more"},
      {__LINE__, "So I will call mom", "call mom"},
      {__LINE__, "my goal is to learn to cook simple healthy dinners for my family on weeknights",
       "learn to cook simple healthy dinners for my family on weeknights"},
      {__LINE__, "Goal: I want to try to run", "run"},  // lead-ins peeled up to three times
      {__LINE__, "to to to to swim", "to swim"},
      {__LINE__, "NOTICE THE GOOD", "notice the good"},
      {__LINE__, "NASA", "nasa"},
      {__LINE__, "ABC", "ABC"},  // three characters stay as typed
      {__LINE__, "Run a 5K", "Run a 5K"},
      {__LINE__, "?!...", ""},
      {__LINE__, "Help me to sleep", "sleep"},
      {__LINE__, "I'm going to journal", "journal"},
      // Curly and low double quotes go like straight ones.
      {__LINE__, "“Walk more!”", "Walk more"},
      {__LINE__, "„Jeden Tag laufen“", "Jeden Tag laufen"},
      {__LINE__, "  “I want to read.”  ", "read"},
      {__LINE__, "“”", ""},
      // Shouting in any script with letter case.
      {__LINE__, "ÉTÉ SANS SUCRE", "été sans sucre"},
      {__LINE__, "ЧИТАТЬ КАЖДЫЙ ДЕНЬ", "читать каждый день"},
      {__LINE__, "ΣΤΟΧΟΣ ΜΟΥ", "στοχος μου"},
      {__LINE__, "ÉTÉ", "ÉTÉ"},  // three characters in five bytes stay as typed
      {__LINE__, "日本語を勉強する", "日本語を勉強する"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(cleanSentence(row.raw), row.cleaned);
  }
}

TEST(CleanSentence, LongTextEndsAtAWholeWordWithin240) {
  // 60 copies of "walk " plus "further" make 307 characters. Whole words must end by 240: 48 words
  // and 47 spaces take 48 × 4 + 47 = 239, and a 49th word would end at 244, so it is cut. A
  // 300-letter word has no break and is cut at exactly 240. size() counts bytes, which equals
  // characters for this ASCII input.
  std::string raw;
  for (int i = 0; i < 60; ++i) raw += "walk ";
  raw += "further";
  const std::string cleaned = cleanSentence(raw);
  EXPECT_LE(text::length(cleaned), kLongestSentence);
  EXPECT_EQ(cleaned.substr(cleaned.size() - 4), "walk");
  EXPECT_EQ(cleaned.size(), 239u);  // 48 whole words; the 49th was cut
  const std::string unbroken(300, 'a');
  EXPECT_EQ(cleanSentence(unbroken).size(), 240u);
}

TEST(GoalName, CutAtANaturalBreak) {
  struct Row {
    int line;
    const char* raw;
    const char* name;
    const char* want;
  };
  const Row rows[] = {
      {__LINE__, "I want to be a better listener", "Be a better listener",
       "I want to be a better listener."},
      {__LINE__, "Walk more", "Walk more", "I want to walk more."},
      {__LINE__, "Read", "Work on read", "I want to work on read."},
      {__LINE__, "Spend more quality time with my kids so that they know I care",
       "Spend more quality time",
       "I want to spend more quality time with my kids so that they know I care."},
      {__LINE__, "Have no more than 3 drinks a week", "No more than 3 drinks",
       "I want to have no more than 3 drinks a week."},
      {__LINE__, "Keep my phone out of the bedroom at night, so I sleep better",
       "Keep my phone out", nullptr},
      {__LINE__, "NOTICE THE GOOD", "Notice the good", "I want to notice the good."},
      {__LINE__, "my goal is to learn to cook simple healthy dinners for my family on weeknights",
       "Learn to cook simple healthy dinners", nullptr},
      {__LINE__, "Learn French by the end of the year", "Learn French", nullptr},
      {__LINE__, "", "My new goal", ""},
      {__LINE__, "... !!", "My new goal", ""},
      {__LINE__, "Be in bed by 10:30 five nights a week", "Be in bed", nullptr},
      {__LINE__, "Walk 10,000 steps a day", "Walk 10,000 steps a day", nullptr},
      {__LINE__, "Run faster", "Run faster", nullptr},
      {__LINE__, "Run, then rest", "Work on run", nullptr},
      {__LINE__, "NASA", "Work on nasa", "I want to work on nasa."},
      {__LINE__, "I sleep 8 hours", "I sleep 8 hours", "I sleep 8 hours."},
      {__LINE__, "More sleep", "More sleep", "I want more sleep."},
      {__LINE__, "Call Mom twice a week", "Call Mom twice a week",
       "I want to call Mom twice a week."},
      {__LINE__, "Save for a house in May", "Save for a house", nullptr},
      {__LINE__, "Take a long walk with my dog around the lake after dinner every evening",
       "Take a long walk", nullptr},
      {__LINE__, "Supercalifragilisticexpialidocious words", "Supercalifragilisticexpi words",
       nullptr},
      // An amount that carries its unit stays at a name's end; a bare number goes.
      {__LINE__, "Save $1,234.56 by June", "Save $1,234.56", "I want to save $1,234.56 by June."},
      {__LINE__, "Save $500", "Save $500", "I want to save $500."},
      {__LINE__, "Save 20%", "Save 20%", nullptr},
      {__LINE__, "Build an emergency fund of $1000", "Build an emergency fund of $1000", nullptr},
      {__LINE__, "Run 5", "Work on run", nullptr},
      {__LINE__, "$500", "My new goal", nullptr},
      {__LINE__, "86%, great", "My new goal", nullptr},
      {__LINE__, "Save $1,000,000,000,000,000,000,000,000 by 2030", "Work on save",
       nullptr},  // too long to show whole: cut, it would be another number
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.raw);
    const std::string cleaned = cleanSentence(row.raw);
    EXPECT_EQ(goalName(cleaned), row.name);
    // want is checked only for rows that give one.
    if (row.want) {
      EXPECT_EQ(goalWant(cleaned), row.want);
    }
  }
}

TEST(GoalName, WordsWithoutALetterOrDigitAreLeftOut) {
  struct Row {
    int line;
    const char* raw;
    const char* name;
  };
  // Words with no letter or digit, such as a dash, an emoji, ½, an ellipsis or a lone quote, are
  // dropped from the name. Malformed bytes go the same way, which can leave a single word and so
  // give "Work on walk".
  const Row rows[] = {
      {__LINE__, "Walk the dog — twice a day", "Walk the dog twice a day"},
      {__LINE__, "Walk the dog 🐕", "Walk the dog"},
      {__LINE__, "Eat ½ a pizza less", "Eat a pizza less"},
      {__LINE__, "Read more …", "Read more"},
      {__LINE__, "Call mom “ every week", "Call mom every week"},
      {__LINE__, "Call “Mom” twice a week", "Call Mom twice a week"},
      {__LINE__, "Walk the dog \u200B", "Walk the dog"},  // a zero-width space
      {__LINE__, "🏃 🏃 🏃", "My new goal"},
      {__LINE__, "Walk \xC3", "Work on walk"},  // a character cut short
      {__LINE__, "Walk \xFF\xFE", "Work on walk"},
      // Letters and digits of other scripts are words.
      {__LINE__, "Apprendre le 日本語", "Apprendre le 日本語"},
      {__LINE__, "Courir ٣ fois", "Courir ٣ fois"},
      {__LINE__, "Lire — chaque soir", "Lire chaque soir"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(goalName(cleanSentence(row.raw)), row.name);
  }
}

TEST(GoalName, LetterCaseInEveryScript) {
  struct Row {
    int line;
    const char* raw;
    const char* name;
    const char* want;
  };
  const Row rows[] = {
      {__LINE__, "ÉTÉ SANS SUCRE", "Été sans sucre", "I want to été sans sucre."},
      {__LINE__, "élever mes enfants", "Élever mes enfants", "I want to élever mes enfants."},
      {__LINE__, "Öfter laufen", "Öfter laufen", "I want to öfter laufen."},
      {__LINE__, "Über", "Work on über", "I want to work on über."},
      {__LINE__, "ЧИТАТЬ КАЖДЫЙ ДЕНЬ", "Читать каждый день", "I want to читать каждый день."},
      {__LINE__, "ǆungla svaki dan", "ǅungla svaki dan", "I want to ǆungla svaki dan."},
      {__LINE__, "სირბილი ყოველ დღე", "სირბილი ყოველ დღე", "I want to სირბილი ყოველ დღე."},
      // An abbreviation keeps its capitals.
      {__LINE__, "ÖBB fahren", "ÖBB fahren", "I want to ÖBB fahren."},
      {__LINE__, "ЕГЭ сдать", "ЕГЭ сдать", "I want to ЕГЭ сдать."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line << ": " << row.raw);
    const std::string cleaned = cleanSentence(row.raw);
    EXPECT_EQ(goalName(cleaned), row.name);
    EXPECT_EQ(goalWant(cleaned), row.want);
  }
}

TEST(GoalName, NeverLongerThanSixtyCharactersBeyondTwoWords) {
  const std::string cleaned = cleanSentence(
      "Photograph extraordinary architectural masterpieces throughout wonderful "
      "neighbourhoods everywhere");
  const std::string name = goalName(cleaned);
  // size() counts bytes, so the limit is checked in bytes; for this ASCII sentence of long words
  // that equals characters.
  EXPECT_LE(name.size(), 60u) << name;
}

// shortenWords takes a word list and a word limit. "with" ends the first list after four words,
// and "that" ends the fourth after two. In the last pair "for" ends the list, after which a bare
// "50" at the end is dropped while "$50" stays.
TEST(ShortenWords, StopsAtABreakWordAndDropsTheTail) {
  const std::vector<std::string> words = {"Spend", "more", "quality", "time", "with", "my", "kids"};
  EXPECT_EQ(shortenWords(words, 6), (std::vector<std::string>{"Spend", "more", "quality", "time"}));
  EXPECT_EQ(shortenWords({"Read", "books"}, 6), (std::vector<std::string>{"Read", "books"}));
  // No break word: the first n words.
  EXPECT_EQ(shortenWords({"aa", "bb", "cc", "dd"}, 3),
            (std::vector<std::string>{"aa", "bb", "cc"}));
  // A clause word at position two or later ends the list.
  EXPECT_EQ(shortenWords({"Find", "work", "that", "pays", "well", "for", "me"}, 5),
            (std::vector<std::string>{"Find", "work"}));
  // A bare number at the end goes; an amount with its unit stays.
  EXPECT_EQ(shortenWords({"Put", "aside", "50", "for", "a", "rainy", "day"}, 5),
            (std::vector<std::string>{"Put", "aside"}));
  EXPECT_EQ(shortenWords({"Put", "aside", "$50", "for", "a", "rainy", "day"}, 5),
            (std::vector<std::string>{"Put", "aside", "$50"}));
}

}  // namespace
}  // namespace tovrika::goals::reader
