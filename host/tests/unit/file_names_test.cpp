/*
 * Tests the file-name helpers under commands. lastComponent reduces a name sent by the page to the
 * last part of it read as a path, or refuses it; numberedName inserts " (n)" before the last
 * extension. A small UTF-8 encoder builds each tested character in the form in which the page
 * sends it.
 */
#include "commands/file_names.h"

#include <gtest/gtest.h>

namespace tovrika::host {
namespace {

TEST(LastComponent, TakesTheLastPartOfTheNameReadAsAPath) {
  struct Row {
    int line;
    std::string_view wanted;
    std::optional<std::string> name;
  };
  // Leading folders, .. and an absolute start are dropped, and a trailing / or /. is ignored. A
  // name whose last part is empty, . or .., or that holds a NUL byte, gives nothing.
  const Row rows[] = {
      {__LINE__, "tovrika-plan.json", "tovrika-plan.json"},
      {__LINE__, "a/b/plan.json", "plan.json"},
      {__LINE__, "../../x.json", "x.json"},
      {__LINE__, "/etc/passwd", "passwd"},
      {__LINE__, "plan.json/", "plan.json"},
      {__LINE__, "plan.json/.", "plan.json"},
      {__LINE__, "a/./b", "b"},
      {__LINE__, ".profile", ".profile"},
      {__LINE__, "a\\b.json", "a\\b.json"},  // a backslash is part of a Linux file name
      {__LINE__, "", std::nullopt},
      {__LINE__, ".", std::nullopt},
      {__LINE__, "..", std::nullopt},
      {__LINE__, "a/..", std::nullopt},
      {__LINE__, "/", std::nullopt},
      {__LINE__, "./", std::nullopt},
      {__LINE__, std::string_view("a\0b", 3), std::nullopt},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(lastComponent(row.wanted), row.name);
  }
}

// A character as UTF-8, the way it reaches the host from the page.
std::string utf8(char32_t point) {
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (point < 0x80) return {byte(point)};
  // Two bytes cover points below 0x800. For example, 0xe9 becomes 0xc0|(0xe9>>6) = 0xc3 followed
  // by 0x80|(0xe9&0x3f) = 0xa9.
  if (point < 0x800) return {byte(0xc0 | (point >> 6)), byte(0x80 | (point & 0x3f))};
  if (point < 0x10000) {
    return {byte(0xe0 | (point >> 12)), byte(0x80 | ((point >> 6) & 0x3f)),
            byte(0x80 | (point & 0x3f))};
  }
  // The last row, 0x10200e, takes this branch. Its trailing bytes match those of 0x200e, which is
  // refused, yet it is expected to pass, so the refusal must judge the whole character and not its
  // tail.
  return {byte(0xf0 | (point >> 18)), byte(0x80 | ((point >> 12) & 0x3f)),
          byte(0x80 | ((point >> 6) & 0x3f)), byte(0x80 | (point & 0x3f))};
}

TEST(LastComponent, RefusesControlCharactersAndDirectionMarks) {
  struct Row {
    int line;
    char32_t character;
    bool refused;
  };
  // Refused: 0x00 to 0x1f, 0x7f, 0x80 to 0x9f, 0x200e and 0x200f, 0x202a to 0x202e, and 0x2066 to
  // 0x2069. The allowed points just outside each range pin its bounds.
  const Row rows[] = {
      {__LINE__, 0x00, true},      {__LINE__, 0x01, true},    {__LINE__, 0x09, true},
      {__LINE__, 0x0a, true},      {__LINE__, 0x1b, true},    {__LINE__, 0x1f, true},
      {__LINE__, 0x20, false},     {__LINE__, 0x7e, false},   {__LINE__, 0x7f, true},
      {__LINE__, 0x80, true},      {__LINE__, 0x9b, true},    {__LINE__, 0x9f, true},
      {__LINE__, 0xa0, false},     {__LINE__, 0xe9, false},   {__LINE__, 0x200d, false},
      {__LINE__, 0x200e, true},    {__LINE__, 0x200f, true},  {__LINE__, 0x2010, false},
      {__LINE__, 0x2029, false},   {__LINE__, 0x202a, true},  {__LINE__, 0x202e, true},
      {__LINE__, 0x202f, false},   {__LINE__, 0x2065, false}, {__LINE__, 0x2066, true},
      {__LINE__, 0x2069, true},    {__LINE__, 0x206a, false}, {__LINE__, 0x1f4c5, false},
      {__LINE__, 0x10200e, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    const auto c = utf8(row.character);
    for (const auto& wanted :
         {c + "plan.json", "plan" + c + ".json", "plan.json" + c, "a" + c + "/plan.json"}) {
      EXPECT_EQ(lastComponent(wanted).has_value(), !row.refused) << wanted;
    }
  }
  // A byte that is not UTF-8 is a byte of a Linux file name all the same.
  EXPECT_EQ(lastComponent("plan\xff.json"), "plan\xff.json");
  // A UTF-8 sequence cut short is likewise kept as raw bytes, not refused.
  EXPECT_EQ(lastComponent("plan\xe2\x80.json"), "plan\xe2\x80.json");
}

TEST(NumberedName, PutsTheNumberBeforeTheLastExtension) {
  struct Row {
    int line;
    std::string_view name;
    int n;
    std::string_view numbered;
  };
  // Only the last dot splits the name, so archive.tar.gz keeps .tar in the stem. A lone leading
  // dot starts no extension, so .profile gets the number at the end. But ..foo splits at its
  // second dot into "." and ".foo", and a trailing dot is an empty extension kept after the
  // number.
  const Row rows[] = {
      {__LINE__, "tovrika-plan.json", 1, "tovrika-plan (1).json"},
      {__LINE__, "tovrika-plan.json", 2, "tovrika-plan (2).json"},
      {__LINE__, "notes", 1, "notes (1)"},
      {__LINE__, "report", 999, "report (999)"},
      {__LINE__, "archive.tar.gz", 1, "archive.tar (1).gz"},
      {__LINE__, ".profile", 1, ".profile (1)"},
      {__LINE__, "..foo", 1, ". (1).foo"},
      {__LINE__, "plan.", 1, "plan (1)."},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(numberedName(row.name, row.n), row.numbered);
  }
}

}  // namespace
}  // namespace tovrika::host
