// Spreadsheet cells: text a spreadsheet would run as a formula is defused, text that would
// split a row or lose its outer spaces is quoted, and numbers read back as they were.
#include "files/csv_cell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace tovrika::files::csv_cell_tests {
namespace {

TEST(CsvTextCell, GuardsFormulasThenQuotes) {
  struct Row {
    int line;
    const char* text;
    const char* cell;
  };
  const Row rows[] = {
      {__LINE__, "Walk more", "Walk more"},
      {__LINE__, "", ""},
      {__LINE__, "=SUM(A1)", "'=SUM(A1)"},
      {__LINE__, "+1 555 0100", "'+1 555 0100"},
      {__LINE__, "-5 kg", "'-5 kg"},
      {__LINE__, "@home", "'@home"},
      // A leading tab or CR is defused first; CR then also needs quotes, a tab does not.
      {__LINE__, "\tindent", "'\tindent"},
      {__LINE__, "\rreturn", "\"'\rreturn\""},
      {__LINE__, " late", "\" late\""},
      {__LINE__, "late ", "\"late \""},
      {__LINE__, "late\xC2\xA0", "\"late\xC2\xA0\""},  // a no-break space is white space too
      {__LINE__, "in the middle is fine", "in the middle is fine"},
      {__LINE__, "Walk, then rest", "\"Walk, then rest\""},
      {__LINE__, "Said \"hi\"", "\"Said \"\"hi\"\"\""},
      {__LINE__, "two\nlines", "\"two\nlines\""},
      {__LINE__, "two\r\nlines", "\"two\r\nlines\""},
      // Both rules at once: the apostrophe goes inside the quotes.
      {__LINE__, "=A1,B1", "\"'=A1,B1\""},
      {__LINE__, "-\"x\"", "\"'-\"\"x\"\"\""},
      // Not at the start, no formula.
      {__LINE__, "a=b+c-d@e", "a=b+c-d@e"},
      {__LINE__, "'quoted'", "'quoted'"},
      {__LINE__, "Café ☕", "Café ☕"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    EXPECT_EQ(textCell(row.text), row.cell);
  }
}

TEST(CsvNumberCell, WritesTheShortestFormThatReadsBack) {
  struct Row {
    int line;
    double number;
    const char* cell;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double infinity = std::numeric_limits<double>::infinity();
  const Row rows[] = {
      {__LINE__, 0, "0"},
      {__LINE__, -0.0, "0"},
      {__LINE__, 5, "5"},
      {__LINE__, -3, "-3"},
      {__LINE__, 2.5, "2.5"},
      {__LINE__, 0.1 + 0.2, "0.30000000000000004"},
      {__LINE__, 0.1, "0.1"},
      {__LINE__, 1.0 / 3.0, "0.3333333333333333"},
      {__LINE__, 950.25, "950.25"},
      {__LINE__, 1200, "1200"},
      {__LINE__, 123456789012, "123456789012"},
      {__LINE__, 1741700000000, "1741700000000"},
      {__LINE__, 1e20, "100000000000000000000"},
      {__LINE__, 1e21, "1e+21"},
      {__LINE__, 1.5e300, "1.5e+300"},
      {__LINE__, -2.5e22, "-2.5e+22"},
      {__LINE__, 0.000001, "0.000001"},
      {__LINE__, 1e-7, "1e-7"},
      {__LINE__, -1.25e-9, "-1.25e-9"},
      {__LINE__, 5e-324, "5e-324"},
      {__LINE__, std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {__LINE__, nan, ""},
      {__LINE__, infinity, ""},
      {__LINE__, -infinity, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const std::string cell = numberCell(row.number);
    EXPECT_EQ(cell, row.cell);
    if (std::isfinite(row.number)) {
      EXPECT_EQ(std::strtod(cell.c_str(), nullptr), row.number);
    }
  }
  EXPECT_EQ(numberCell(std::optional<double>()), "");
  EXPECT_EQ(numberCell(std::optional<double>(7)), "7");
}

TEST(CsvRow, JoinsCellsWithCommasAndEndsWithCrLf) {
  std::string out;
  appendRow(out, {"a", "", "\"b,c\""});
  appendTextRow(out, {"Date", "How I'll know", "=x"});
  appendRow(out, {});
  EXPECT_EQ(out, "a,,\"b,c\"\r\nDate,How I'll know,'=x\r\n\r\n");
}

}  // namespace
}  // namespace tovrika::files::csv_cell_tests
