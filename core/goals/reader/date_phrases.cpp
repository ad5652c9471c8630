/*
 * Turns the first recognised date phrase of a normalised sentence into whole weeks from 1 to 52,
 * counted from `today` given as YYYY-MM-DD. Phrases are tried in a fixed order: an explicit span,
 * year words, next month, this month, this week, Christmas, named months and then seasons. Target
 * dates are built as YYYY-MM-DD strings through `dates::addDays`, and that format compares in date
 * order as plain strings. `weeksUntil` rounds the days to the nearest week and holds the result in
 * range.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "goals/reader/amounts.h"
#include "goals/reader/internal.h"
#include "goals/reader/patterns.h"
#include "plan/dates.h"

// How many weeks a goal runs, from the first date phrase of its sentence.
namespace tovrika::goals::reader {
namespace {

// The month a month word names, 1 to 12, from its first three letters.
int monthNumber(const std::string& word) {
  // Every word that `monthPattern` matches begins with one of these twelve starts, so the fallback
  // of 1 is only for other input.
  static const char* const names[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                      "jul", "aug", "sep", "oct", "nov", "dec"};
  for (int i = 0; i < 12; ++i) {
    if (word.compare(0, 3, names[i]) == 0) return i + 1;
  }
  return 1;
}

// Building the first of the month and adding day − 1 days lets `addDays` roll a day past the
// month's end into the next month.
std::string dateOf(int year, int month, int day) {
  char first[40];
  std::snprintf(first, sizeof first, "%04d-%02d-01", year, month);
  return dates::addDays(first, day - 1);
}

// The last day is the day before the first of the next month. December rolls over to January of
// the following year.
std::string lastDayOf(int year, int month) {
  return dates::addDays(month == 12 ? dateOf(year + 1, 1, 1) : dateOf(year, month + 1, 1), -1);
}

int yearOf(const std::string& today) {
  return std::atoi(today.substr(0, 4).c_str());
}

// This takes the first date in this year or the next that falls strictly after today, so a date
// equal to today moves on a year.
std::string nextOccurrence(const std::string& today, int month, int day) {
  const int year = yearOf(today);
  for (int y : {year, year + 1}) {
    std::string date = dateOf(y, month, day);
    if (date > today) return date;
  }
  return dateOf(year + 1, month, 1);
}

std::string nextLastDay(const std::string& today, int month) {
  const int year = yearOf(today);
  for (int y : {year, year + 1}) {
    std::string date = lastDayOf(y, month);
    if (date > today) return date;
  }
  return dateOf(year + 1, month, 1);
}

// The number of days is divided by 7 and rounded. 10 days give 1.43 + 0.5, floored to 1; 11 days
// give 2. A date today or in the past still gives 1.
int weeksUntil(const std::string& today, const std::string& date) {
  double weeks = std::floor(static_cast<double>(dates::daysBetween(today, date)) / 7 + 0.5);
  return static_cast<int>(std::clamp(weeks, 1.0, 52.0));
}

}  // namespace

const std::string& monthPattern() {
  static const std::string pattern =
      R"((?:jan(?:uary)?|feb(?:ruary)?|mar(?:ch)?|apr(?:il)?|may|jun(?:e)?|jul(?:y)?|aug(?:ust)?|sep(?:t(?:ember)?)?|oct(?:ober)?|nov(?:ember)?|dec(?:ember)?)\b)";
  return pattern;
}

// For a span, "for 3 months" is 3 × 30.4 = 91.2 days, 13.03 weeks, rounded to 13. "in 2 years" is
// 104 weeks, held to 52.
std::optional<int> weeksFromDates(const std::string& text, const std::string& today) {
  static const std::regex span = compile(
      R"(\b(?:for|over|in|within|during)(?: the)?(?: next| coming)? (\d+(?:\.\d+)?) (day|week|month|year)s?\b)");
  static const std::regex yearEnd =
      compile(R"(\b(?:end of (?:the |this )?year|this year|year end|new year)\b)");
  static const std::regex nextYear = compile(R"(\bnext year\b)");
  static const std::regex nextMonth = compile(R"(\bnext month\b)");
  static const std::regex thisMonth = compile(R"(\b(?:end of (?:the |this )?month|this month)\b)");
  static const std::regex thisWeek = compile(
      R"(\b(?:by|before|until|till) (?:the end of )?(?:next|this) week\b|\bthis week(?:end)?\b|\b(?:by|before) tomorrow\b)");
  static const std::regex christmas = compile(R"(\b(?:by|before|until|till) christmas\b)");
  static const std::regex monthPhrase = compile(
      R"(\b(by|before|until|till|in|this|next|end of|early|mid|late|on)(?: the)?(?: end of| start of| beginning of| middle of)? ()" +
      monthPattern() + R"()\.?(?: (\d{1,2})(?:st|nd|rd|th)?\b)?)");
  static const std::regex season =
      compile(R"(\b(?:by|before|until|till|this|next) (spring|summer|fall|autumn|winter)\b)");
  const int year = yearOf(today);
  std::smatch m;
  if (hasDigit(text) && std::regex_search(text, m, span)) {
    const std::string unit = m[2].str();
    const double perUnit = unit == "week" ? 7 : unit == "month" ? 30.4 : unit == "year" ? 365 : 1;
    const double weeks = std::floor(toNumber(m[1].str()) * perUnit / 7 + 0.5);
    return static_cast<int>(std::clamp(weeks, 1.0, 52.0));
  }
  // The phrases below each name a word the text must hold; a text without it skips the scan.
  if (contains(text, "year")) {
    // Year-end words are tested before "next year", which always gives the full 52 weeks. "new
    // year" counts as the year's end.
    if (found(text, yearEnd)) return weeksUntil(today, dateOf(year, 12, 31));
    if (found(text, nextYear)) return 52;
  }
  const int month = std::atoi(today.substr(5, 2).c_str());
  if (contains(text, "next month") && found(text, nextMonth)) {
    // "next month" runs to that month's last day; in December that is the end of January next
    // year.
    return weeksUntil(today, month == 12 ? lastDayOf(year + 1, 1) : lastDayOf(year, month + 1));
  }
  if (contains(text, "month") && found(text, thisMonth))
    return weeksUntil(today, lastDayOf(year, month));
  // This week, the weekend or tomorrow all give the minimum of one week.
  if ((contains(text, "week") || contains(text, "tomorrow")) && found(text, thisWeek)) return 1;
  if (contains(text, "christmas") && found(text, christmas))
    return weeksUntil(today, nextOccurrence(today, 12, 25));
  static const char* const monthStarts[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                            "jul", "aug", "sep", "oct", "nov", "dec"};
  // This three-letter test is only a cheap gate. It also passes words such as "mayor", and the
  // month regex then decides.
  const bool namesAMonth =
      std::any_of(std::begin(monthStarts), std::end(monthStarts),
                  [&text](const char* start) { return contains(text, start); });
  if (namesAMonth && std::regex_search(text, m, monthPhrase)) {
    const int named = monthNumber(m[2].str());
    const int day = m[3].matched ? std::atoi(m[3].str().c_str()) : 0;
    // A named day, as in "by march 15", aims at the next such date.
    if (day >= 1 && day <= 31) return weeksUntil(today, nextOccurrence(today, named, day));
    const std::string lead = m[1].str();
    // With no day, "in", "this", "next", "late" or "end of" aim at the month's last day. "by",
    // "before", "early", "mid", "on" and "start of" aim at its first day.
    const bool toTheEnd = lead == "in" || lead == "this" || lead == "next" || lead == "late" ||
                          m[0].str().find("end of") != std::string::npos;
    return weeksUntil(today,
                      toTheEnd ? nextLastDay(today, named) : nextOccurrence(today, named, 1));
  }
  if (std::regex_search(text, m, season)) {
    const std::string name = m[1].str();
    if (name == "spring") return weeksUntil(today, nextOccurrence(today, 3, 20));
    if (name == "summer") return weeksUntil(today, nextOccurrence(today, 6, 21));
    if (name == "winter") return weeksUntil(today, nextOccurrence(today, 12, 21));
    // "fall" and "autumn" both reach this last case.
    return weeksUntil(today, nextOccurrence(today, 9, 22));
  }
  return std::nullopt;
}

}  // namespace tovrika::goals::reader
