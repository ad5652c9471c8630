#include <gtest/gtest.h>

#include <string>

#include "goals/reader/letters.h"

namespace tovrika::goals::reader::letters {
namespace {

TEST(Letters, LettersAndDigitsOfEveryScriptAndNothingElse) {
  struct Row {
    int line;
    char32_t c;
    bool letterOrDigit;
  };
  const Row rows[] = {
      {__LINE__, U'a', true},           {__LINE__, U'Z', true},          {__LINE__, U'7', true},
      {__LINE__, U'é', true},           {__LINE__, U'ß', true},          {__LINE__, U'Ж', true},
      {__LINE__, U'ω', true},           {__LINE__, U'中', true},         {__LINE__, U'ა', true},
      {__LINE__, U'ء', true},           // a letter of a script without case
      {__LINE__, U'\u0663', true},      // Arabic-Indic digit three
      {__LINE__, U'\u2167', true},      // Roman numeral eight, a letter number
      {__LINE__, U'\U00010400', true},  // Deseret, beyond the first 65,536
      {__LINE__, U'\U0002A6DF', true},  // the last of a block of ideographs longer than a range
      {__LINE__, U'_', false},          {__LINE__, U'—', false},         {__LINE__, U'…', false},
      {__LINE__, U'“', false},          {__LINE__, U'½', false},         {__LINE__, U'²', false},
      {__LINE__, U'\u200B', false},      // zero-width space
      {__LINE__, U'\u0301', false},      // a combining accent on its own
      {__LINE__, U'\U0001F415', false},  // an emoji
      {__LINE__, U'\U0002A6E0', false},  // just past the ideographs
      {__LINE__, U'\U0010FFFF', false}, {__LINE__, kNoCharacter, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(isLetterOrDigit(row.c), row.letterOrDigit);
  }
}

TEST(Letters, SimpleCaseMappings) {
  struct Row {
    int line;
    char32_t c;
    char32_t lower, upper, title;
  };
  const Row rows[] = {
      {__LINE__, U'A', U'a', U'A', U'A'},
      {__LINE__, U'é', U'é', U'É', U'É'},
      {__LINE__, U'Ā', U'ā', U'Ā', U'Ā'},  // capitals and small letters alternating
      {__LINE__, U'ā', U'ā', U'Ā', U'Ā'},
      {__LINE__, U'ĸ', U'ĸ', U'ĸ', U'ĸ'},  // between two alternating runs, without case
      {__LINE__, U'ı', U'ı', U'I', U'I'},
      {__LINE__, U'İ', U'i', U'İ', U'İ'},
      {__LINE__, U'ß', U'ß', U'ß', U'ß'},  // no single capital
      {__LINE__, U'ẞ', U'ß', U'ẞ', U'ẞ'},
      {__LINE__, U'ǆ', U'ǆ', U'Ǆ', U'ǅ'},  // a digraph begins a sentence as "Dž"
      {__LINE__, U'ǅ', U'ǆ', U'Ǆ', U'ǅ'},
      {__LINE__, U'Σ', U'σ', U'Σ', U'Σ'},
      {__LINE__, U'ς', U'ς', U'Σ', U'Σ'},
      {__LINE__, U'µ', U'µ', U'Μ', U'Μ'},
      {__LINE__, U'Ѐ', U'ѐ', U'Ѐ', U'Ѐ'},
      {__LINE__, U'ж', U'ж', U'Ж', U'Ж'},
      {__LINE__, U'Ա', U'ա', U'Ա', U'Ա'},
      {__LINE__, U'ა', U'ა', U'Ა', U'ა'},  // Georgian: a capital exists, but not to begin with
      {__LINE__, U'Ⴀ', U'ⴀ', U'Ⴀ', U'Ⴀ'},
      {__LINE__, U'Ꭰ', U'ꭰ', U'Ꭰ', U'Ꭰ'},               // Cherokee, far apart
      {__LINE__, U'\u212A', U'k', U'\u212A', U'\u212A'},  // the Kelvin sign
      {__LINE__, U'\U00010400', U'\U00010428', U'\U00010400', U'\U00010400'},
      {__LINE__, U'\U00010428', U'\U00010428', U'\U00010400', U'\U00010400'},
      {__LINE__, U'中', U'中', U'中', U'中'},
      {__LINE__, U'7', U'7', U'7', U'7'},
      {__LINE__, kNoCharacter, kNoCharacter, kNoCharacter, kNoCharacter},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(lowerOf(row.c), row.lower);
    EXPECT_EQ(upperOf(row.c), row.upper);
    EXPECT_EQ(titleOf(row.c), row.title);
  }
}

TEST(Letters, DecodeMovesOnOverAnyBytes) {
  struct Row {
    int line;
    const char* bytes;
    char32_t c;
    std::size_t size;
  };
  const Row rows[] = {
      {__LINE__, "a", U'a', 1},
      {__LINE__, "\xC3\xA9", U'é', 2},
      {__LINE__, "\xE2\x80\x94", U'—', 3},
      {__LINE__, "\xF0\x90\x90\x80", U'\U00010400', 4},
      {__LINE__, "\x80", kNoCharacter, 1},              // a continuation byte on its own
      {__LINE__, "\xC3", kNoCharacter, 1},              // cut short at the end
      {__LINE__, "\xE2\x80", kNoCharacter, 1},          // cut short at the end
      {__LINE__, "\xC3(", kNoCharacter, 1},             // no continuation
      {__LINE__, "\xC0\xAF", kNoCharacter, 1},          // an overlong form
      {__LINE__, "\xE0\x80\xAF", kNoCharacter, 1},      // an overlong form
      {__LINE__, "\xED\xA0\x80", kNoCharacter, 1},      // a surrogate
      {__LINE__, "\xF4\x90\x80\x80", kNoCharacter, 1},  // past U+10FFFF
      {__LINE__, "\xFF", kNoCharacter, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    std::size_t size = 0;
    EXPECT_EQ(decodeAt(row.bytes, 0, size), row.c);
    EXPECT_EQ(size, row.size);
  }
}

TEST(Letters, TextsInEveryScript) {
  struct Row {
    int line;
    const char* text;
    const char* lower;
    const char* capitalised;
    bool allCapitals;
  };
  // Lower case, then the first character as it begins a sentence: how a shouted sentence
  // becomes a name.
  const Row rows[] = {
      {__LINE__, "ÉTÉ SANS SUCRE", "été sans sucre", "Été sans sucre", true},
      {__LINE__, "élever", "élever", "Élever", false},
      {__LINE__, "Öfter", "öfter", "Öfter", false},
      {__LINE__, "ЧИТАТЬ", "читать", "Читать", true},
      {__LINE__, "ԳՐԵԼ", "գրել", "Գրել", true},
      {__LINE__, "ǄUNGLA", "ǆungla", "ǅungla", true},
      {__LINE__, "ǅungla", "ǆungla", "ǅungla", false},  // title case is no capital
      {__LINE__, "სირბილი", "სირბილი", "სირბილი", false},
      {__LINE__, "\U00010400\U00010401", "\U00010428\U00010429", "\U00010400\U00010429", true},
      {__LINE__, "STRAẞE", "straße", "Straße", true},
      {__LINE__, "STRAßE", "straße", "Straße", true},  // ß has no single capital to differ
      {__LINE__, "日本語", "日本語", "日本語", false},
      {__LINE__, "42", "42", "42", false},
      {__LINE__, "", "", "", false},
      // Sigma at a word's end is the final form, also before a digit or a stop.
      {__LINE__, "ΣΤΟΧΟΣ ΜΟΥ", "στοχος μου", "Στοχος μου", true},
      {__LINE__, "ΟΔΟΣ.", "οδος.", "Οδος.", true},
      {__LINE__, "ΑΣ1", "ας1", "Ας1", true},
      {__LINE__, "Σ", "σ", "Σ", true},
      // Malformed bytes stay as they are, and so does what follows them.
      {__LINE__,
       "A\xFF\xC3"
       "Bc",
       "a\xFF\xC3"
       "bc",
       "A\xFF\xC3"
       "bc",
       false},
      {__LINE__,
       "\xFF"
       "ABC",
       "\xFF"
       "abc",
       "\xFF"
       "abc",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "line " << row.line);
    EXPECT_EQ(lowerText(row.text), row.lower);
    EXPECT_EQ(firstCapitalised(lowerText(row.text)), row.capitalised);
    EXPECT_EQ(isAllCapitals(row.text), row.allCapitals);
  }
  EXPECT_EQ(firstCapitalised("élever mes enfants"), "Élever mes enfants");
  EXPECT_EQ(firstLowered("Öfter laufen"), "öfter laufen");
  EXPECT_EQ(firstLowered("ǄUNGLA"), "ǆUNGLA");
  EXPECT_EQ(characterCount("ÉTÉ"), 3u);
  EXPECT_EQ(characterCount("\U00010400\xFF"), 2u);
}

}  // namespace
}  // namespace tovrika::goals::reader::letters
