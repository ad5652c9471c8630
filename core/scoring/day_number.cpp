/*
 * Converts between YYYY-MM-DD text and whole day counts from 1970-01-01 with civil-calendar
 * arithmetic, and finds the Monday of a day's week. Dates are read by fixed character positions,
 * so the dashed, zero-padded layout is assumed; `dayStreak` and the due checks elsewhere rely on
 * these numbers.
 */
#include "scoring/day_number.h"

#include <cstdio>

namespace tovrika::scoring {
namespace {

// Civil-calendar conversions (proleptic Gregorian), valid far beyond any plan's dates.
long long daysFromCivil(long long y, long long m, long long d) {
  // Counting years from March puts the leap day at the end of a year, so January and February
  // belong to the year before.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long yoe = y - era * 400;
  const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// Non-digits are skipped rather than refused, and a short text just stops: "2024" reads as month 0
// and day 0.
long long readDigits(std::string_view text, std::size_t from, std::size_t count) {
  long long value = 0;
  for (std::size_t i = from; i < from + count && i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

Day dayNumber(std::string_view date) {
  const long long y = readDigits(date, 0, 4);
  long long m = readDigits(date, 5, 2);
  long long d = readDigits(date, 8, 2);
  // A month or day out of range rolls over, as a calendar normalises it.
  long long extraYears = 0;
  if (m < 1) m = 1;
  if (m > 12) {
    // Month 13 becomes January of the next year: extraYears 1, m 1.
    extraYears = (m - 1) / 12;
    m = (m - 1) % 12 + 1;
  }
  // The day is added as an offset from the 1st, so "2024-02-30" lands on 2024-03-01 and day 0 on
  // the last day of the month before.
  return static_cast<Day>(daysFromCivil(y + extraYears, m, 1) + (d - 1));
}

std::string dateOfDay(Day day) {
  long long z = static_cast<long long>(day) + 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const long long doe = z - era * 146097;
  const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long long mp = (5 * doy + 2) / 153;
  const long long d = doy - (153 * mp + 2) / 5 + 1;
  const long long m = mp + (mp < 10 ? 3 : -9);
  const long long y = yoe + era * 400 + (m <= 2);
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld", y, m, d);
  return buffer;
}

Day mondayOf(Day day) {
  // 1970-01-01 was a Thursday: three days after a Monday.
  const int offset = ((day + 3) % 7 + 7) % 7;
  // The second modulo keeps the offset non-negative for days before 1970, where % can give a
  // negative; day 0 has offset 3, so its Monday is day -3.
  return day - offset;
}

}  // namespace tovrika::scoring
