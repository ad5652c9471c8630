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

TEST(NumberedName, PutsTheNumberBeforeTheLastExtension) {
  struct Row {
    int line;
    std::string_view name;
    int n;
    std::string_view numbered;
  };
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
