/*
 * Checks readableText against a table of byte strings. Valid UTF-8 comes back unchanged, and bytes
 * that cannot take part in valid UTF-8 are replaced, one replacement for each rejected byte, as
 * the expected rows show.
 */
#include "commands/text.h"

#include <gtest/gtest.h>

namespace tovrika::host {
namespace {

TEST(ReadableText, KeepsValidUtf8AndReplacesEveryBadByte) {
  struct Row {
    // Set from __LINE__, so SCOPED_TRACE names a failing row by its place in the source.
    int line;
    std::string_view bytes;
    std::string_view text;
  };
  const Row rows[] = {
      {__LINE__, "/home/ana/Downloads/plan.json", "/home/ana/Downloads/plan.json"},
      {__LINE__, "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x98\x80",
       "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x98\x80"},
      {__LINE__, "a\xffz", "a\xef\xbf\xbdz"},                              // never valid
      {__LINE__, "caf\xe9", "caf\xef\xbf\xbd"},                            // Latin-1, cut short
      {__LINE__, "\xc0\xaf", "\xef\xbf\xbd\xef\xbf\xbd"},                  // overlong "/"
      {__LINE__, "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},  // a surrogate
      {__LINE__, "\xf4\x90\x80\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {__LINE__, "\x80x", "\xef\xbf\xbdx"},  // stray continuation
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    EXPECT_EQ(readableText(row.bytes), row.text);
  }
}

}  // namespace
}  // namespace tovrika::host
