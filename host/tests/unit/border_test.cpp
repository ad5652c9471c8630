/*
 * Tests atBorder, which runs some work, catches whatever it throws and turns it into words: a
 * standard exception's message, "out of memory" for bad_alloc, "an unknown failure" for anything
 * else. The words go to the given reporter, or, when there is none or the reporter throws too, to
 * standard error together with the action's name. The returned bool tells whether the work
 * finished.
 */
#include "border.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

namespace tovrika::host {
namespace {

TEST(AtBorder, StopsWhateverTheWorkThrowsAndReportsItsWords) {
  struct Row {
    int line;
    std::function<void()> work;
    std::optional<std::string> reported;  // nothing when the work finishes
  };
  // Each row records __LINE__ so SCOPED_TRACE can name a failing row. A thrown std::string is not
  // a std::exception, so it gets the same words as a thrown int.
  const Row rows[] = {
      {__LINE__, [] {}, std::nullopt},
      {__LINE__, [] { throw std::runtime_error("the disk is full"); }, "the disk is full"},
      {__LINE__, [] { throw std::bad_alloc(); }, "out of memory"},
      {__LINE__, [] { throw std::string("not a standard exception"); }, "an unknown failure"},
      {__LINE__, [] { throw 7; }, "an unknown failure"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(::testing::Message() << "row at line " << row.line);
    std::optional<std::string> reported;
    const bool finished =
        atBorder("testing", row.work, [&](const std::string& why) { reported = why; });
    // The work finishing and nothing being reported must go together.
    EXPECT_EQ(finished, !row.reported.has_value());
    EXPECT_EQ(reported, row.reported);
  }
}

TEST(AtBorder, TellsStandardErrorWhenNobodyIsOwedAnAnswer) {
  ::testing::internal::CaptureStderr();
  const bool finished = atBorder("saving the plan", [] { throw std::runtime_error("no space"); });
  EXPECT_FALSE(finished);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Tovrika: saving the plan failed: no space\n");
}

TEST(AtBorder, TellsStandardErrorWhenReportingTheFailureFailsToo) {
  ::testing::internal::CaptureStderr();
  // The reporter throws here as well; atBorder still returns false and writes a fixed sentence to
  // standard error instead of letting the second exception escape.
  const bool finished = atBorder(
      "answering the page", [] { throw std::runtime_error("first"); },
      [](const std::string&) { throw std::bad_alloc(); });
  EXPECT_FALSE(finished);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Tovrika: answering the page failed: the failure could not be reported\n");
}

}  // namespace
}  // namespace tovrika::host
