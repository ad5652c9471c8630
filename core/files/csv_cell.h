#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The cells and rows of the spreadsheets the plan is exported as. Every text cell is guarded
// and quoted here, in one place, so no writer can let a formula or a stray comma through.
namespace tovrika::files {

// Spreadsheet programs read the file as UTF-8 only when it opens with this mark.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A text as a cell. A text that a spreadsheet would run as a formula (one that begins with
// "=", "+", "-", "@", a tab or a carriage return) gets an apostrophe in front; then a text
// holding a double quote, a comma, CR or LF, or beginning or ending with white space, is
// put in double quotes with each quote inside doubled.
std::string textCell(std::string_view text);

// A number in its shortest decimal form that reads back as the same number (-0 as 0),
// written as a spreadsheet or a script reads numbers; empty when it is not finite.
std::string numberCell(double number);
std::string numberCell(const std::optional<double>& number);

// The cells, already written, joined by commas and ended with CR LF (the last row too).
void appendRow(std::string& out, const std::vector<std::string>& cells);

// A row of plain texts, each made a cell first: header rows.
void appendTextRow(std::string& out, const std::vector<std::string_view>& texts);

}  // namespace tovrika::files
