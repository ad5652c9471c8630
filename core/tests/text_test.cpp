/*
 * Table-driven checks of two text helpers: validUtf8 against byte strings that are or are not
 * well-formed UTF-8, and firstWord against names split by different kinds of white space. Each row
 * carries a name that SCOPED_TRACE attaches to any failure, so a failing case can be found inside
 * the loop.
 */
#include "support/text.h"

#include <gtest/gtest.h>

#include <string>

namespace tovrika::text {
namespace {

TEST(Text, ValidUtf8IsWhatAJsonStringMayHold) {
  struct Row {
    const char* name;
    std::string bytes;
    bool valid;
  };
  // Empty and NUL-holding input must pass, while truncated, overlong, surrogate and out-of-range
  // sequences must fail; the explicit length of 3 keeps the NUL, where a plain literal would stop
  // at it.
  const Row rows[] = {
      {"empty", "", true},
      {"ASCII and a NUL", std::string("a\0b", 3), true},
      {"two, three and four bytes", "\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"the last code point", "\xF4\x8F\xBF\xBF", true},
      {"a stray continuation byte", "\x80", false},
      {"a lead without its continuation", "\xC3", false},
      {"a lead cut off at the end", "ok\xF0\x9F\x98", false},
      {"a continuation replaced by ASCII", "\xE2\x82x", false},
      {"an overlong slash", "\xC0\xAF", false},
      {"an overlong three-byte form", "\xE0\x80\xAF", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"past U+10FFFF", "\xF4\x90\x80\x80", false},
      {"a byte no UTF-8 uses", "\xFF", false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(validUtf8(row.bytes), row.valid);
  }
}

TEST(Text, FirstWordStopsAtAnyWhiteSpaceTrimSees) {
  struct Row {
    const char* name;
    std::string text, word;
  };
  // The expected word is what comes before the first white space once leading white space is
  // skipped; a hyphen is not white space, so a hyphenated name stays whole.
  const Row rows[] = {
      {"empty", "", ""},
      {"only spaces", "   ", ""},
      {"one word", "Sam", "Sam"},
      {"leading spaces and a surname", "  Sam Lee", "Sam"},
      {"a tab between", "Ana\tMaria", "Ana"},
      {"a no-break space between", "Jos\xC3\xA9\xC2\xA0Luis", "Jos\xC3\xA9"},
      {"a hyphen is part of the word", "Mary-Jo Kay", "Mary-Jo"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(firstWord(row.text), row.word);
  }
}

}  // namespace
}  // namespace tovrika::text
