/*
 * Rewrites a sentence into one canonical form before the patterns read it. oneLineOfSpaces turns
 * curly single quotes into straight ones and every space into a single ASCII space. normalise then
 * lowercases the text, adds one space at each end, and runs a fixed sequence of regex rewrites
 * whose order matters: commas before dollars, "$5k" before "$5", half hours before "an hour", and
 * number words before hundred and thousand. The number-word pattern and the value lookup read the
 * same table, so a word's place in the pattern and its value always agree.
 */
#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <utility>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/letters.h"
#include "goals/reader/patterns.h"
#include "support/text.h"

// One form for every sentence, so that the patterns after it match one spelling only:
// numbers as digits, money in dollars, single spaces.
namespace tovrika::goals::reader {
namespace {

// In this order: it is also the order of the alternatives in the number-word pattern.
const std::array<std::pair<const char*, int>, 28> kNumberWords = {{
    {"zero", 0},     {"one", 1},      {"two", 2},        {"three", 3},     {"four", 4},
    {"five", 5},     {"six", 6},      {"seven", 7},      {"eight", 8},     {"nine", 9},
    {"ten", 10},     {"eleven", 11},  {"twelve", 12},    {"thirteen", 13}, {"fourteen", 14},
    {"fifteen", 15}, {"sixteen", 16}, {"seventeen", 17}, {"eighteen", 18}, {"nineteen", 19},
    {"twenty", 20},  {"thirty", 30},  {"forty", 40},     {"fifty", 50},    {"sixty", 60},
    {"seventy", 70}, {"eighty", 80},  {"ninety", 90},
}};

}  // namespace

// Joins the words with "|" in table order, giving "zero|one|...|ninety".
std::string numberWordPattern() {
  std::string out;
  for (const auto& [word, value] : kNumberWords) {
    if (!out.empty()) out += '|';
    out += word;
  }
  return out;
}

namespace {

int numberWordValue(const std::string& word) {
  // Returns -1 for a word not in the table; the callers pass only captures of the number-word
  // pattern.
  for (const auto& [name, value] : kNumberWords) {
    if (word == name) return value;
  }
  return -1;
}

// The length in bytes of a white-space character other than ASCII's at i (the Unicode
// spaces a browser's "\s" matches), or 0.
std::size_t unicodeSpaceAt(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) {
    // Positions past the end read as 0, which none of the expected bytes equals, so a sequence cut
    // short by the end of the text is not a space.
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  if (byte(0) == 0xC2 && byte(1) == 0xA0) return 2;                     // U+00A0
  if (byte(0) == 0xE1 && byte(1) == 0x9A && byte(2) == 0x80) return 3;  // U+1680
  if (byte(0) == 0xE2 && byte(1) == 0x80 &&
      ((byte(2) >= 0x80 && byte(2) <= 0x8A) || byte(2) == 0xA8 || byte(2) == 0xA9 ||
       byte(2) == 0xAF)) {
    return 3;  // U+2000 to U+200A, U+2028, U+2029, U+202F
  }
  if (byte(0) == 0xE2 && byte(1) == 0x81 && byte(2) == 0x9F) return 3;  // U+205F
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return 3;  // U+3000
  if (byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;  // U+FEFF
  return 0;
}

// A number's digits ("8.05") with the point moved `places` to the right ("8050"), written
// as the page writes numbers: no leading or trailing zeros, no point without a fraction.
// Moving the point in the text is exact; multiplying the value by 1000 would give
// 8050.000000000001.
std::string decimalShifted(const std::string& digits, std::size_t places) {
  const std::size_t point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : digits.substr(point + 1);
  // For "8.05" with 3 places: the fraction "05" is padded to "050" and moved into whole, which
  // gives "8050" with nothing left over. "0.5" gives "0500", which then loses its leading zero to
  // become "500".
  if (fraction.size() < places) fraction.append(places - fraction.size(), '0');
  whole += fraction.substr(0, places);
  fraction.erase(0, places);
  // The minimum keeps at least one digit: "0.0" with 2 places gives "000", which becomes "0".
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
  // When the fraction is all zeros, find_last_not_of gives npos, and npos + 1 wraps to 0, which
  // erases the whole fraction.
  fraction.erase(fraction.find_last_not_of('0') + 1);
  return fraction.empty() ? whole : whole + "." + fraction;
}

}  // namespace

bool isAsciiSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::string oneLineOfSpaces(std::string_view text) {
  std::string straight;
  straight.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // U+2018 and U+2019 are E2 80 98 and E2 80 99.
    if (i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x80' &&
        (text[i + 2] == '\x98' || text[i + 2] == '\x99')) {
      straight += '\'';
      i += 2;
    } else if (std::size_t space = unicodeSpaceAt(text, i)) {
      straight += ' ';
      // The loop adds the last 1 itself.
      i += space - 1;
    } else {
      straight += isAsciiSpace(text[i]) ? ' ' : text[i];
    }
  }
  std::string out;
  out.reserve(straight.size());
  for (char c : straight) {
    // Drops leading spaces and runs of spaces; the loop after it trims the trailing space. For
    // example, "  a \t b  " becomes "a b".
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string normalise(std::string_view cleaned) {
  // The text returned always starts and ends with one space.
  std::string text = " " + letters::lowerText(oneLineOfSpaces(cleaned)) + " ";
  const std::string numberWords = numberWordPattern();
  auto times = [](const std::smatch& m, std::size_t zeros) {
    // Moves the point of group 1 by the given places, so "$2.5k" becomes "2500 dollars".
    return decimalShifted(m[1].str(), zeros);
  };
  auto keep = [](const char* with) {
    // Builds a replacement from the template, where $1 to $9 insert that group and every other
    // character is copied. For example, keep("$1 dollars") on "$20" gives "20 dollars".
    return [with](const std::smatch& m) {
      std::string out;
      for (const char* c = with; *c; ++c) {
        if (*c == '$' && c[1] >= '1' && c[1] <= '9') {
          out += m[c[1] - '0'].str();
          ++c;
        } else {
          out += *c;
        }
      }
      return out;
    };
  };
  // The lookahead consumes nothing, so "1,000,000" loses both commas.
  static const std::regex thousands = compile(R"((\d),(?=\d{3}\b))");
  static const std::regex dollarsK = compile(R"(\$\s?(\d+(?:\.\d+)?)\s?k\b)");
  static const std::regex dollars = compile(R"(\$\s?(\d+(?:\.\d+)?))");
  static const std::regex countK =
      compile(R"(\b(\d+(?:\.\d+)?)\s?k\b(?=\s+(?:steps|dollars|words)))");
  static const std::regex bucks = compile(R"(\bbucks\b)");
  static const std::regex percent = compile(R"((\d)\s?%)");
  static const std::regex halfHour = compile(R"(\bhalf an hour\b)");
  static const std::regex hourAndHalf = compile(R"(\ban hour and a half\b)");
  static const std::regex anHour = compile(R"(\b(?:an|one) hour\b)");
  static const std::regex couple = compile(R"(\ba couple(?: of)?\b)");
  static const std::regex once = compile(R"(\bonce\b)");
  static const std::regex twice = compile(R"(\btwice\b)");
  static const std::regex pair =
      compile("\\b(" + numberWords + ")\\b[ -]\\b(" + numberWords + ")\\b");
  static const std::regex single = compile("\\b(" + numberWords + ")\\b(?!-)");
  static const std::regex aHundred = compile(R"(\ba (hundred|thousand)\b)");
  static const std::regex thousand = compile(R"(\b(\d+(?:\.\d+)?) thousand\b)");
  static const std::regex hundred = compile(R"(\b(\d+(?:\.\d+)?) hundred\b)");
  static const std::regex timesX = compile(R"((\d)\s?x\b)");
  static const std::regex slash = compile(R"(\s?\/\s?(day|week|month)\b)");
  static const std::regex weekdays =
      compile(R"(\b(?:every|each|on|all) (?:week|work) ?(?:day|night)s?\b)");
  static const std::regex mostDays = compile(R"(\bmost days\b)");

  // Each rewrite runs only when the text holds what its pattern cannot match without:
  // most sentences hold few of these, and each skipped pass is a whole scan saved.
  auto has = [&text](const char* part) { return text.find(part) != std::string::npos; };
  auto hasDigit = [&text] {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  auto hasNumberWord = [&text] {
    return std::any_of(kNumberWords.begin(), kNumberWords.end(), [&text](const auto& word) {
      // This is a substring test, so "often", which holds "ten", also lets these passes run; the
      // \b patterns then find nothing in it.
      return text.find(word.first) != std::string::npos;
    });
  };
  if (has(",")) text = replaceEach(text, thousands, keep("$1"));
  if (has("$")) {
    // dollarsK must run before dollars; otherwise "$5k" would become "5 dollarsk".
    text =
        replaceEach(text, dollarsK, [&](const std::smatch& m) { return times(m, 3) + " dollars"; });
    text = replaceEach(text, dollars, keep("$1 dollars"));
  }
  // Only k before steps, dollars or words is expanded, so "10k steps" becomes "10000 steps".
  if (has("k")) text = replaceEach(text, countK, [&](const std::smatch& m) { return times(m, 3); });
  if (has("bucks")) text = replaceEach(text, bucks, keep("dollars"));
  if (has("%")) text = replaceEach(text, percent, keep("$1 percent"));
  if (has("hour")) {
    text = replaceEach(text, halfHour, keep("30 minutes"));
    text = replaceEach(text, hourAndHalf, keep("90 minutes"));
    // The two longer hour phrases run first, so "an hour and a half" is not turned into "1 hour
    // and a half".
    text = replaceEach(text, anHour, keep("1 hour"));
  }
  if (has("a couple")) text = replaceEach(text, couple, keep("2"));
  if (has("once")) text = replaceEach(text, once, keep("1 time"));
  if (has("twice")) text = replaceEach(text, twice, keep("2 times"));
  if (hasNumberWord()) {
    // Tens from 20 with ones from 1 to 9 join, so "twenty five" and "twenty-five" both become
    // "25". Any other pair, such as "two three", is left as written and then converted word by
    // word.
    text = replaceEach(text, pair, [](const std::smatch& m) {
      int tens = numberWordValue(m[1].str());
      int ones = numberWordValue(m[2].str());
      if (tens >= 20 && ones >= 1 && ones <= 9) return std::to_string(tens + ones);
      return m[0].str();
    });
    // A number word followed directly by a hyphen is left as a word.
    text = replaceEach(text, single, [](const std::smatch& m) {
      return std::to_string(numberWordValue(m[1].str()));
    });
  }
  if (has("hundred") || has("thousand")) {
    // "a hundred" becomes "1 hundred" and then "100"; "five hundred" was "5 hundred" by now and
    // becomes "500"; "2.5 thousand" becomes "2500".
    text = replaceEach(text, aHundred, keep("1 $1"));
    text = replaceEach(text, thousand, [&](const std::smatch& m) { return times(m, 3); });
    text = replaceEach(text, hundred, [&](const std::smatch& m) { return times(m, 2); });
  }
  // "3x" and "3 x" become "3 times".
  if (has("x") && hasDigit()) text = replaceEach(text, timesX, keep("$1 times"));
  // The match takes the spaces around the slash, so "5 / week" and "3 times/week" become "5 per
  // week" and "3 times per week".
  if (has("/")) text = replaceEach(text, slash, keep(" per $1"));
  if (has("day") || has("night")) {
    // For example, "every weekday" and "on work nights" become "5 days a week".
    text = replaceEach(text, weekdays, keep("5 days a week"));
    text = replaceEach(text, mostDays, keep("5 days a week"));
  }
  return text;
}

}  // namespace tovrika::goals::reader
