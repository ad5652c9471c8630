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

std::time_t toTime(std::tm local) { return std::mktime(&local); }

std::tm normalised(std::tm local) {
  std::time_t t = std::mktime(&local);
  std::tm out{};
  localtime_r(&t, &out);
  return out;
}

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
  std::tm local{};
  local.tm_year = static_cast<int>(parts[0] - 1900);
  local.tm_mon = static_cast<int>(parts[1] - 1);
  local.tm_mday = static_cast<int>(parts[2]);
  local.tm_hour = 12;
  local.tm_isdst = -1;
  return normalised(local);
}

DateString addDays(std::string_view date, long long n) {
  auto noon = noonOf(date);
  if (!noon) return std::string(date);
  noon->tm_mday += static_cast<int>(n);
  noon->tm_isdst = -1;
  return dateOfMoment(normalised(*noon));
}

long long daysBetween(std::string_view a, std::string_view b) {
  auto from = noonOf(a);
  auto to = noonOf(b);
  if (!from || !to) return 0;
  double seconds = std::difftime(toTime(*to), toTime(*from));
  return std::llround(seconds / 86400.0);
}

DateString weekStart(std::string_view date) {
  auto noon = noonOf(date);
  if (!noon) return std::string(date);
  int offset = (noon->tm_wday + 6) % 7;
  return addDays(date, -offset);
}

DateString weekEnd(std::string_view weekKey) { return addDays(weekKey, 6); }

std::vector<DateString> datesFrom(std::string_view a, std::string_view b) {
  std::vector<DateString> out;
  if (!noonOf(a)) return out;
  for (DateString current(a); current <= b; current = addDays(current, 1)) {
    out.push_back(current);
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
  auto noon = noonOf(date);
  return noon ? kWeekdayNames[noon->tm_wday] : "";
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
