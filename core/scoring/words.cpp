/*
 * Turns scores, numbers, units and measure targets into the short English phrases shown for goals.
 * formatNumber is the base: whole numbers from 100 up, one decimal below, with commas added by the
 * local grouped helper. formatAmount adds a dollar sign, or a unit made singular for a count of
 * exactly one. The target, value and this-week phrases build on both and choose their wording by
 * the measure's kind and period.
 */
#include "scoring/words.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "plan/dates.h"
#include "support/text.h"

namespace tovrika::scoring {
namespace {

// Puts a comma before each position whose count of remaining digits is a multiple of three, but
// never before the first. For "1234567" (n 7) commas go before i 1 and i 4, giving "1,234,567". It
// expects bare digits with no sign.
std::string grouped(std::string digits) {
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

// The digits of a non-negative whole number of any finite size.
std::string wholeDigits(double whole) {
  // %.0f prints every digit of a finite double with no exponent, and even the largest double needs
  // only about 309 characters.
  char buffer[400];
  std::snprintf(buffer, sizeof buffer, "%.0f", whole);
  return buffer;
}

bool endsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool isVowel(char c) {
  return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

std::string periodWord(const plan::DraftMeasure& measure) {
  return measure.period == "day" ? "day" : "week";
}

}  // namespace

// An absent score gets words instead of a number; a present one is rounded to a whole percent
// before it is formatted.
std::string scoreText(Score score) {
  if (!score) return "No score yet";
  return formatNumber(roundHalfUp(*score)) + "%";
}

std::string formatNumber(double n) {
  if (!std::isfinite(n)) return "0";
  // At 100 or more, of either sign, the value becomes a whole number; below that it keeps one
  // decimal, so 12.34 becomes 12.3.
  const bool whole = std::fabs(n) >= 100;
  // Rounding the signed value keeps halves going up for negatives too (-2.25 to -2.2).
  const double rounded = whole ? roundHalfUp(n) : roundHalfUp(n * 10) / 10;
  // This test comes after rounding, so 0.04 and -0.04 both print as "0" with no minus sign.
  if (rounded == 0) return "0";
  const double size = std::fabs(rounded);
  std::string out = rounded < 0 ? "-" : "";
  if (whole) return out + grouped(wholeDigits(size));
  // The tenth digit is taken from the rounded size. For 5.04, rounded is 5.0, tenths is 50,
  // integer is 5 and tenth is 0, so no ".0" is written and the result is "5".
  const double tenths = roundHalfUp(size * 10);
  const double integer = std::floor(tenths / 10);
  const int tenth = static_cast<int>(tenths - integer * 10);
  out += grouped(wholeDigits(integer));
  if (tenth != 0) out += "." + std::to_string(tenth);
  return out;
}

bool isDollarUnit(std::string_view unit) {
  const std::string word = text::lower(text::trim(unit));
  return word == "dollar" || word == "dollars" || word == "usd" || word == "$";
}

std::string singularUnit(double n, std::string_view unit) {
  const std::string word = text::trim(unit);
  // Only a count of exactly 1 is made singular. Any other count, and any unit shorter than three
  // characters, keeps the trimmed unit as typed.
  if (n != 1 || word.size() < 3) return word;
  const std::string low = text::lower(word);
  // The "ies" rule below would turn these words into "movy" or "py", so they lose only the final
  // s.
  static const char* const dropOne[] = {"calories", "movies",  "cookies", "smoothies",
                                        "brownies", "selfies", "pies",    "ties",
                                        "hoodies",  "rookies", "zombies"};
  for (const char* entry : dropOne) {
    if (low == entry) return word.substr(0, word.size() - 1);
  }
  // Without this list these words would fall through to the final-s rule and become "buse",
  // "viruse" and so on.
  static const char* const dropTwo[] = {"buses", "pluses", "bonuses", "viruses", "statuses"};
  for (const char* entry : dropTwo) {
    if (low == entry) return word.substr(0, word.size() - 2);
  }
  if (low.size() >= 4 && endsWith(low, "ies") && !isVowel(low[low.size() - 4]) &&
      std::isalpha(static_cast<unsigned char>(low[low.size() - 4]))) {
    const bool upper = word[word.size() - 3] == 'I';
    return word.substr(0, word.size() - 3) + (upper ? "Y" : "y");
  }
  // Sibilant endings drop "es": "boxes" gives "box" and "glasses" gives "glass".
  for (const char* tail : {"sses", "shes", "ches", "xes", "zzes"}) {
    if (endsWith(low, tail)) return word.substr(0, word.size() - 2);
  }
  for (const char* tail : {"ss", "us", "is"}) {
    if (endsWith(low, tail)) return word;
  }
  if (endsWith(low, "s")) return word.substr(0, word.size() - 1);
  return word;
}

// The minus goes before the dollar sign, and only when the shown amount is not "0". So -0.04 gives
// "$0" and -12.5 gives "-$12.5".
std::string formatAmount(double n, std::string_view unit) {
  if (isDollarUnit(unit)) {
    const std::string size = formatNumber(std::fabs(n));
    return (n < 0 && size != "0" ? "-$" : "$") + size;
  }
  const std::string word = singularUnit(n, unit);
  if (word.empty()) return formatNumber(n);
  return formatNumber(n) + " " + word;
}

std::string countWords(double n, std::string_view word, std::optional<std::string_view> plural) {
  // The count is rounded first, so 1.4 reads "1 goal" and 1.6 reads "2 goals". A non-finite count
  // becomes 0 and takes the plural word.
  const double whole = std::isfinite(n) ? roundHalfUp(n) : 0;
  std::string out = (whole < 0 ? "-" : "") + grouped(wholeDigits(std::fabs(whole))) + " ";
  if (whole == 1) return out + std::string(word);
  return out + (plural ? std::string(*plural) : std::string(word) + "s");
}

std::string targetWords(const plan::DraftMeasure& m, const std::optional<std::string>& endDate) {
  const std::string amount = formatAmount(m.target, m.unit);
  const std::string& kind = m.kind;
  if (kind == "stayUnder") {
    // A limit of 0 or less reads as "none at all". It uses the unit, or "more" when the unit is
    // blank.
    if (m.target > 0) return "No more than " + amount + " per " + periodWord(m);
    std::string unit = text::trim(m.unit);
    return "No " + (unit.empty() ? std::string("more") : unit) + " at all";
  }
  if (kind == "moveNumber") {
    if (!m.start) return "Reach " + amount;
    // The start gets a dollar sign for dollar units but is otherwise a bare number, because the
    // unit already follows the target: "From 80 to 75 kg".
    const std::string start =
        isDollarUnit(m.unit) ? formatAmount(*m.start, m.unit) : formatNumber(*m.start);
    return "From " + start + " to " + amount;
  }
  if (kind == "howItFeels") {
    const std::string word = feelingWord(m.target);
    // A target of 100 is the top feeling, so "or better" is left off.
    return m.target >= 100 ? word : word + " or better";
  }
  if (kind == "doneOrNot") {
    if (endDate && !endDate->empty()) return "Done by " + dates::shortDate(*endDate);
    return "Done";
  }
  return amount + " per " + periodWord(m);
}

std::string valueWords(const plan::DraftMeasure& m, std::optional<double> value) {
  // For done-or-not measures, any value of 1 or more counts as done and a missing value counts as
  // not done. This is checked before the no-check-in case.
  if (m.kind == "doneOrNot") return value && *value >= 1 ? "Done" : "Not done yet";
  if (!value) return "No check-in yet";
  if (m.kind == "howItFeels") return feelingWord(*value);
  if (m.kind == "moveNumber") return formatAmount(*value, m.unit);
  if (m.period == "day") return formatAmount(*value, m.unit) + " a day";
  return formatAmount(*value, m.unit);
}

std::string thisWeekWords(const plan::DraftMeasure& m, const WeekResult& result) {
  if (m.kind == "doneOrNot") return result.actual && *result.actual >= 1 ? "Done" : "Not done yet";
  if (!result.actual) return "No check-in yet this week";
  const double actual = *result.actual;
  const std::string amount = formatAmount(actual, m.unit);
  const std::string number = formatNumber(m.target);
  const bool daily = m.period == "day";
  if (m.kind == "stayUnder") {
    if (daily) return "Averaging " + amount + " a day this week (limit " + number + ")";
    return amount + " so far this week (limit " + number + ")";
  }
  if (m.kind == "moveNumber") return "Now at " + amount + ", heading for " + number;
  if (m.kind == "howItFeels") return std::string(feelingWord(actual)) + " so far this week";
  if (daily) return "Averaging " + amount + " a day this week (target " + number + ")";
  // A weekly count shows the actual bare and the target with its unit, as in "3 of 4 runs this
  // week". Dollar units keep the sign on both amounts.
  const std::string value = isDollarUnit(m.unit) ? amount : formatNumber(actual);
  return value + " of " + formatAmount(m.target, m.unit) + " this week";
}

}  // namespace tovrika::scoring
