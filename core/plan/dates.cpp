#include "plan/dates.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace tovrika::dates {
namespace {

std::optional<DateString>& overrideSlot() {
  static std::optional<DateString> slot;
  return slot;
}

// Reads a run of digits with an optional minus sign; nullopt when there is none or
// anything else follows, as a number parse of the whole part would refuse it.
std::optional<long long> readNumber(std::string_view part) {
  std::string_view digits = part;
  bool negative = false;
  if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
    negative = digits.front() == '-';
    digits.remove_prefix(1);
  }
  if (digits.empty() || digits.size() > 9) return std::nullopt;
  long long value = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Day arithmetic is done on the calendar itself, never through the system's time type:
// that is 32 bits wide in the WebAssembly build and ends in January 2038.
struct Civil {
  long long year;
  int month;  // 1..12
  int day;    // 1..31
};

long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date (Howard Hinnant's algorithm).
long long daysFromCivil(long long y, long long m, long long d) {
  y -= m <= 2;
  long long era = floorDiv(y, 400);
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

Civil civilFromDays(long long z) {
  z += 719468;
  long long era = floorDiv(z, 146097);
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {yoe + era * 400 + (month <= 2), month, day};
}

std::string format(const Civil& c) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%04lld-%02d-%02d", c.year, c.month, c.day);
  return buffer;
}

}  // namespace

// The day number of a date string: its parts read as numbers (a missing month or day counts
// as 1), with overflowing months and days carried into the next, as a calendar does.
std::optional<long long> dayNumber(std::string_view date) {
  long long parts[3] = {0, 1, 1};
  std::size_t index = 0;
  std::size_t start = 0;
  while (index < 3) {
    std::size_t dash = date.find('-', start == 0 ? 1 : start);  // a leading sign is not a split
    std::string_view part =
        date.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
    auto number = readNumber(part);
    if (!number) return std::nullopt;
    parts[index++] = *number;
    if (dash == std::string_view::npos) break;
    start = dash + 1;
  }
  long long monthIndex = parts[1] - 1;
  long long year = parts[0] + floorDiv(monthIndex, 12);
  long long month = monthIndex - floorDiv(monthIndex, 12) * 12 + 1;
  return daysFromCivil(year, month, 1) + parts[2] - 1;
}

DateString dateOfDayNumber(long long days) { return format(civilFromDays(days)); }

namespace {

int weekdayOf(long long days) { return static_cast<int>(days - floorDiv(days + 4, 7) * 7 + 4); }

}  // namespace

const char* const kShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonthNames[12] = {"January", "February", "March",     "April",
                                         "May",     "June",     "July",      "August",
                                         "September", "October", "November", "December"};
const char* const kWeekdayNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                      "Thursday", "Friday", "Saturday"};

void setTodayOverride(std::optional<DateString> date) { overrideSlot() = std::move(date); }

std::optional<DateString> todayOverride() { return overrideSlot(); }

bool isDateString(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4 || i == 7) continue;
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

DateString dateOfMoment(const std::tm& local) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday);
  return buffer;
}

DateString dateOfMillis(std::int64_t millis) {
  // Floor division, so a moment just before the epoch still falls on the day before.
  std::int64_t seconds = millis / 1000 - (millis % 1000 < 0 ? 1 : 0);
  std::time_t t = static_cast<std::time_t>(seconds);
  std::tm local{};
  localtime_r(&t, &local);
  return dateOfMoment(local);
}

DateString todayDate() {
  if (overrideSlot()) return *overrideSlot();
  auto now = std::chrono::system_clock::now();
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
  return dateOfMillis(millis.count());
}

std::optional<std::tm> noonOf(std::string_view date) {
  auto days = dayNumber(date);
  if (!days) return std::nullopt;
  Civil c = civilFromDays(*days);
  std::tm local{};
  local.tm_year = static_cast<int>(c.year - 1900);
  local.tm_mon = c.month - 1;
  local.tm_mday = c.day;
  local.tm_hour = 12;
  local.tm_wday = weekdayOf(*days);
  local.tm_isdst = -1;
  return local;
}

DateString addDays(std::string_view date, long long n) {
  auto days = dayNumber(date);
  return days ? dateOfDayNumber(*days + n) : std::string(date);
}

long long daysBetween(std::string_view a, std::string_view b) {
  auto from = dayNumber(a);
  auto to = dayNumber(b);
  return from && to ? *to - *from : 0;
}

DateString weekStart(std::string_view date) {
  auto days = dayNumber(date);
  if (!days) return std::string(date);
  return dateOfDayNumber(*days - (weekdayOf(*days) + 6) % 7);
}

DateString weekEnd(std::string_view weekKey) { return addDays(weekKey, 6); }

std::vector<DateString> datesFrom(std::string_view a, std::string_view b) {
  std::vector<DateString> out;
  auto first = dayNumber(a);
  if (!first) return out;
  // Compared as text, as every date is; past year 9999 the text no longer grows in step
  // with the days, so the walk also ends there instead of running on forever.
  for (long long day = *first;; ++day) {
    DateString current = dateOfDayNumber(day);
    if (current > b || (!out.empty() && current <= out.back())) break;
    out.push_back(std::move(current));
  }
  return out;
}

std::vector<DateString> pastWeekStarts(int n, std::string_view ref) {
  std::vector<DateString> out;
  DateString monday = weekStart(ref);
  for (int r = n; r >= 1; --r) out.push_back(addDays(monday, -7LL * r));
  return out;
}

std::string shortDate(std::string_view date) {
  auto noon = noonOf(date);
  if (!noon) return std::string(date);
  return std::string(kShortMonthNames[noon->tm_mon]) + " " + std::to_string(noon->tm_mday);
}

std::string longDate(std::string_view date) {
  auto noon = noonOf(date);
  if (!noon) return std::string(date);
  return std::string(kLongMonthNames[noon->tm_mon]) + " " + std::to_string(noon->tm_mday) +
         ", " + std::to_string(noon->tm_year + 1900);
}

std::string weekdayName(std::string_view date) {
  auto days = dayNumber(date);
  return days ? kWeekdayNames[weekdayOf(*days)] : "";
}

std::string relativeDay(std::string_view date, std::string_view ref) {
  switch (daysBetween(ref, date)) {
    case 0: return "Today";
    case 1: return "Tomorrow";
    case -1: return "Yesterday";
    default: return shortDate(date);
  }
}

std::string weekOfLabel(std::string_view weekKey) { return "Week of " + shortDate(weekKey); }

}  // namespace tovrika::dates
