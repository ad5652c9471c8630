#include "files/csv_cell.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/text.h"

namespace tovrika::files {
namespace {

bool startsAFormula(std::string_view text) {
  if (text.empty()) return false;
  switch (text.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
      return true;
    default:
      return false;
  }
}

bool needsQuotes(std::string_view text) {
  if (text.find_first_of("\",\r\n") != std::string_view::npos) return true;
  // Outer white space, as a browser's trim sees it (Unicode spaces too), is lost by
  // spreadsheets that trim unquoted cells.
  return text::trim(text).size() != text.size();
}

// The fewest significant digits (1 to 17) that read back as exactly this number, as
// "d.ddde±x" text; a double always reads back from 17.
std::string shortestScientific(double number) {
  char buffer[40];
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, number);
    if (std::strtod(buffer, nullptr) == number) break;
  }
  return buffer;
}

}  // namespace

std::string textCell(std::string_view text) {
  std::string guarded;
  guarded.reserve(text.size() + 3);
  if (startsAFormula(text)) guarded += '\'';
  guarded += text;
  if (!needsQuotes(guarded)) return guarded;
  std::string quoted;
  quoted.reserve(guarded.size() + 4);
  quoted += '"';
  for (char c : guarded) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string numberCell(double number) {
  if (!std::isfinite(number)) return "";
  if (number == 0) return "0";  // -0 too: spreadsheets know no negative zero
  const std::string scientific = shortestScientific(number);
  // Split "-d.ddde±x" into sign, digits and the decimal exponent of the first digit.
  const auto e = scientific.find('e');
  const bool negative = scientific.front() == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());

  // Plain decimals from 1e-6 up to below 1e21, exponent form outside: the form that both
  // spreadsheets and scripts read and write.
  std::string out = negative ? "-" : "";
  if (exponent >= 21 || exponent < -6) {
    out += digits.substr(0, 1);
    if (count > 1) out += "." + digits.substr(1);
    out += exponent < 0 ? "e-" : "e+";
    out += std::to_string(std::abs(exponent));
  } else if (exponent >= count - 1) {
    out += digits + std::string(static_cast<std::size_t>(exponent - (count - 1)), '0');
  } else if (exponent >= 0) {
    out += digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
           digits.substr(static_cast<std::size_t>(exponent + 1));
  } else {
    out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  return out;
}

std::string numberCell(const std::optional<double>& number) {
  return number ? numberCell(*number) : std::string();
}

void appendRow(std::string& out, const std::vector<std::string>& cells) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i != 0) out += ',';
    out += cells[i];
  }
  out += "\r\n";
}

void appendTextRow(std::string& out, const std::vector<std::string_view>& texts) {
  std::vector<std::string> cells;
  cells.reserve(texts.size());
  for (auto text : texts) cells.push_back(textCell(text));
  appendRow(out, cells);
}

}  // namespace tovrika::files
